// A binary heap kept in a vector, ordered by a comparison given at
// construction: first() is the element the comparison ranks first (compare(a,
// b) true means b goes before a, as with std::priority_queue). Not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kzq {

template <typename T, typename Compare = bool (*)(const T&, const T&)>
class Heap {
public:
    explicit Heap(Compare compare) : compare_(std::move(compare)) {}

    // Adds an element.
    void push(const T& item) {
        items_.push_back(item);
        std::push_heap(items_.begin(), items_.end(), compare_);
    }
    // Removes the first element; nothing when empty.
    void pop() {
        if (items_.empty()) return;
        std::pop_heap(items_.begin(), items_.end(), compare_);
        items_.pop_back();
    }
    // The first element; only when not empty.
    const T& first() const { return items_.front(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

private:
    std::vector<T> items_;
    Compare compare_;
};

}  // namespace kzq
