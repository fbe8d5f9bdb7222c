/*
 * Runs callbacks in batches: Deliver swaps the pending list into delivering_ and walks it with
 * next_, so callbacks can post without disturbing the walk. Nothing is locked, so calls must not
 * overlap across threads.
 */
#include "engine/services/CallbackQueue.h"

#include <algorithm>

namespace Engine {

void CallbackQueue::Post(const void* owner, std::function<void()> callback) {
    if (callback) pending_.push_back({owner, std::move(callback)});
}

void CallbackQueue::Cancel(const void* owner) {
    std::erase_if(pending_, [owner](const Entry& e) { return e.owner == owner; });
    // Blanked rather than erased, so next_ stays valid for the loop in Deliver.
    for (size_t i = next_; i < delivering_.size(); ++i)
        if (delivering_[i].owner == owner) delivering_[i].callback = nullptr;
}

size_t CallbackQueue::Pending() const {
    size_t n = pending_.size();
    for (size_t i = next_; i < delivering_.size(); ++i)
        if (delivering_[i].callback) ++n;
    return n;
}

void CallbackQueue::Deliver() {
    if (inDelivery_) return;
    inDelivery_ = true;
    delivering_.swap(pending_);
    next_ = 0;
    try {
        while (next_ < delivering_.size()) {
            auto callback = std::move(delivering_[next_].callback);
            // Stepped past before the call, so a callback that throws is not run again.
            ++next_;
            if (callback) callback();
        }
    } catch (...) {
        std::vector<Entry> rest;
        for (size_t i = next_; i < delivering_.size(); ++i)
            if (delivering_[i].callback) rest.push_back(std::move(delivering_[i]));
        // Leftovers go ahead of newer posts, which keeps the posting order.
        rest.insert(rest.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
        pending_ = std::move(rest);
        delivering_.clear();
        next_ = 0;
        inDelivery_ = false;
        throw;
    }
    delivering_.clear();
    next_ = 0;
    inDelivery_ = false;
}

}  // namespace Engine
