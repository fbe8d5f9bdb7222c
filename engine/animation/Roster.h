#pragma once
// The members a world runs each frame, in the order they joined. Leaving during a walk only blanks
// the slot, so a member may disable itself (or others) while the world walks the list.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class Roster {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if (walking_ > 0) *it = nullptr;
        else items_.erase(it);
    }
    bool Contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    template <class F>
    void ForEach(F&& fn) {
        ++walking_;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) fn(item);
        if (--walking_ == 0) items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    }
    // Members in joining order (blank slots skipped).
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (T* item : items_)
            if (item) out.push_back(item);
        return out;
    }
    size_t Count() const { return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](T* p) { return p; })); }

private:
    std::vector<T*> items_;
    int walking_ = 0;
};

}  // namespace Engine
