#pragma once
// A plain callback list for engine events (scene loaded, language changed, ...).
// Removal by the id Add returned; a raise walks a snapshot, so callbacks may add or remove.
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;
    int Add(Fn fn) {
        int id = ++next_;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == id) {
                entries_.erase(it);
                return;
            }
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (Contains(e.first)) e.second(args...);
    }

private:
    bool Contains(int id) const {
        for (auto& e : entries_)
            if (e.first == id) return true;
        return false;
    }
    std::vector<std::pair<int, Fn>> entries_;
    int next_ = 0;
};

}  // namespace Engine
