#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace palq {

class Referable;

/// Tells whether a Referable still exists, and may outlive it.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Referable& target);
    Lifetime(const Lifetime& other) : record(other.record) {
        if (record) {
            ++record->holders;
        }
    }
    Lifetime(Lifetime&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Lifetime() {
        if (record && --record->holders == 0) {
            delete record;
        }
    }

    bool IsAlive() const { return record && record->alive; }
    /// True only when it had a target and that target is no more.
    bool HasEnded() const { return record && !record->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;

    struct Record {
        int holders = 1;
        bool alive = true;
    };

    Record* record = nullptr;
};

/// The base of whatever a Ref can point at or a Callback can have as its receiver. A copy is a new identity.
class Referable {
public:
    Referable() { lifetime.record = new Lifetime::Record; }
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    bool IsGone() const { return lifetime.HasEnded(); }

protected:
    ~Referable() { MarkGone(); }

    /// Empties every Ref to this, ahead of its destructor.
    void MarkGone() { lifetime.record->alive = false; }

private:
    friend class Lifetime;

    Lifetime lifetime;
};

inline Lifetime::Lifetime(const Referable& target) : Lifetime(target.lifetime) {}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Points at something that it does not own. Reads as empty once that is gone, and throws when followed empty.
/// T need only be declared where a Ref is held, copied or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), lifetime(pointer ? Lifetime(*pointer) : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// Null when empty.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    T& operator*() const {
        if (!lifetime.IsAlive()) [[unlikely]] {
            ThrowEmptyRef(typeid(T*));
        }
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return lifetime.IsAlive(); }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

} // namespace palq
