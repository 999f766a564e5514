#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.hpp"

namespace palq {

/// Marks a capturing lambda that needs no receiver, because it holds only values and Refs or its captures outlive it.
template <class Function>
struct Unowned {
    Function function;
};

template <class Function>
Unowned(Function) -> Unowned<Function>;

/// A receiver and an operation. Calling one that is empty, or whose receiver is gone, does nothing.
///
///     {this, &Chest::Open}              equal to any other made from the same two
///     {this, [this, prize] { ... }}     equal only to its own copies
///     [] { ... }                        no captures, so no receiver
///     Unowned{[lid] { lid->Shut(); }}
///
/// An operation may leave out all of the arguments.
template <class... Args>
class Callback {
    template <class Function, class... Bound>
    static constexpr bool kFits = std::invocable<Function&, Bound..., Args...> || std::invocable<Function&, Bound...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Referable> Receiver, class Method>
        requires std::is_member_function_pointer_v<Method> && kFits<Method, Receiver*>
    Callback(Receiver* receiver, Method method)
        : lifetime(*receiver), operation(std::make_shared<MethodCall<Method>>(receiver, method)) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>) && kFits<Function>
    Callback(const Referable* receiver, Function function) : Callback(Unowned{std::move(function)}) {
        lifetime = Lifetime(*receiver);
    }

    template <class Receiver, class Operation>
    Callback(const Ref<Receiver>& receiver, Operation function) : Callback(&*receiver, std::move(function)) {}

    template <class Function>
        requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) && kFits<Function>
    Callback(Function function) : Callback(Unowned{function}) {}

    template <class Function>
        requires kFits<Function>
    Callback(Unowned<Function> unowned)
        : operation(std::make_shared<FunctionCall<Function>>(std::move(unowned.function))) {}

    void operator()(Args... args) const {
        if (*this) {
            // The call may overwrite this very callback.
            const auto held = operation;
            held->Invoke(args...);
        }
    }

    explicit operator bool() const { return operation && !lifetime.HasEnded(); }

    bool operator==(const Callback& other) const {
        return operation == other.operation ||
               (operation && other.operation && lifetime == other.lifetime && operation->IsSame(*other.operation));
    }

private:
    struct Call {
        virtual ~Call() = default;
        virtual void Invoke(Args&... args) = 0;
        virtual bool IsSame(const Call& other) const = 0;
    };

    template <class Method>
    struct MethodCall;

    template <class Signature, class Class>
    struct MethodCall<Signature Class::*> final : Call {
        using Receiver = std::conditional_t<kFits<Signature Class::*, const Class*>, const Class, Class>;

        MethodCall(Receiver* object, Signature Class::* member) : receiver(object), method(member) {}

        void Invoke(Args&... args) override {
            if constexpr (std::invocable<Signature Class::*, Receiver*, Args...>) {
                (receiver->*method)(args...);
            } else {
                (receiver->*method)();
            }
        }
        bool IsSame(const Call& other) const override {
            const auto* call = dynamic_cast<const MethodCall*>(&other);
            return call && call->method == method;
        }

        Receiver* receiver;
        Signature Class::* method;
    };

    template <class Function>
    struct FunctionCall final : Call {
        explicit FunctionCall(Function callable) : function(std::move(callable)) {}

        void Invoke(Args&... args) override {
            if constexpr (std::invocable<Function&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }
        bool IsSame([[maybe_unused]] const Call& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* call = dynamic_cast<const FunctionCall*>(&other);
                return call && call->function == function;
            }
            return false;
        }

        Function function;
    };

    Lifetime lifetime;
    std::shared_ptr<Call> operation;
};

/// Callbacks that are called in the order in which they were added. A change made during a call counts from the next.
template <class... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;

    /// One that is added twice is called twice.
    void Add(Entry callback) {
        Entries& list = Editable();
        std::erase_if(list, [](const Entry& entry) { return !entry; });
        list.push_back(std::move(callback));
    }

    /// Removes the last equal entry, if there is one.
    void Remove(const Entry& callback) {
        Entries& list = Editable();
        if (const auto found = std::find(list.rbegin(), list.rend(), callback); found != list.rend()) {
            list.erase(std::next(found).base());
        }
    }

    void Clear() { entries.reset(); }
    bool Contains(const Entry& callback) const { return entries && std::ranges::count(*entries, callback) > 0; }
    bool IsEmpty() const { return !entries || entries->empty(); }

    void operator()(Args... args) const {
        if (const auto snapshot = entries) {
            for (const Entry& entry : *snapshot) {
                entry(args...);
            }
        }
    }

private:
    using Entries = std::vector<Entry>;

    Entries& Editable() {
        if (entries.use_count() != 1) {
            entries = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
        }
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};

} // namespace palq
