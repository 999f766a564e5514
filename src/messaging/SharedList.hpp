#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace palq {

/// A list whose copies are all the same list, so that two bound variables can hold one. `*list` is the vector.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::vector<T> elements) : list(std::make_shared<std::vector<T>>(std::move(elements))) {}
    SharedList(std::initializer_list<T> elements) : SharedList(std::vector<T>(elements)) {}
    // Declared so that a move copies, and never leaves a SharedList without a list.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::vector<T>& operator*() const { return *list; }
    std::vector<T>* operator->() const { return list.get(); }
    auto begin() const { return list->begin(); }
    auto end() const { return list->end(); }

private:
    std::shared_ptr<std::vector<T>> list = std::make_shared<std::vector<T>>();
};

} // namespace palq
