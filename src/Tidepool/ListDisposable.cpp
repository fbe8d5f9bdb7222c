/*
 * Keeps handles in the order they were added and ends them as a group: Clear and Dispose share one
 * walk, and Dispose then sends DisposeStream and sets the disposed flag. While the walk runs, a
 * second flag makes Add, Remove and a nested walk throw, since the loop indexes the same vector
 * they would change.
 */
#include "Tidepool/ListDisposable.h"

#include <algorithm>
#include <stdexcept>

namespace Tidepool {

ListDisposable::ListDisposable(size_t capacity) { disposables_.reserve(capacity); }

void ListDisposable::RefuseWhileWalking() const {
    if (walking_) throw std::logic_error("ListDisposable changed while its handles are being disposed");
}

void ListDisposable::Add(Disposable item) {
    if (item.IsEmpty()) throw std::invalid_argument("item");
    if (disposed_) {
        item.Dispose();
        return;
    }
    RefuseWhileWalking();
    disposables_.push_back(std::move(item));
}

bool ListDisposable::Remove(const Disposable& item) {
    if (item.IsEmpty()) throw std::invalid_argument("item");
    if (disposed_) return false;
    RefuseWhileWalking();
    auto it = std::find(disposables_.begin(), disposables_.end(), item);
    if (it == disposables_.end()) return false;
    disposables_.erase(it);
    return true;
}

bool ListDisposable::Contains(const Disposable& item) const {
    if (item.IsEmpty()) throw std::invalid_argument("item");
    return std::find(disposables_.begin(), disposables_.end(), item) != disposables_.end();
}

void ListDisposable::DisposeAll() {
    RefuseWhileWalking();
    walking_ = true;
    try {
        for (size_t i = 0; i < disposables_.size(); ++i) disposables_[i].Dispose();
    } catch (...) {
        // The flag must drop before the exception leaves, or later changes would be refused too.
        // The list keeps its handles, as clear is not reached.
        walking_ = false;
        throw;
    }
    walking_ = false;
    disposables_.clear();
}

void ListDisposable::Clear() { DisposeAll(); }

void ListDisposable::Dispose() {
    DisposeAll();
    DisposeStream.Send();
    disposed_ = true;
}

void ListDisposable::CopyTo(std::vector<Disposable>* array, int arrayIndex) const {
    if (!array) throw std::invalid_argument("array");
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) >= array->size()) throw std::out_of_range("arrayIndex");
    size_t live = 0;
    for (auto& d : disposables_)
        if (!d.IsEmpty()) ++live;
    // Empty handles take no room. With 5 slots and arrayIndex 3 there is room for 2, so 3 live
    // handles throw before anything is written.
    if (array->size() - static_cast<size_t>(arrayIndex) < live)
        throw std::invalid_argument("the handles do not fit into the array from arrayIndex on");
    size_t at = static_cast<size_t>(arrayIndex);
    for (auto& d : disposables_)
        if (!d.IsEmpty()) (*array)[at++] = d;
}

}  // namespace Tidepool
