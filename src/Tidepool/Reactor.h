#pragma once
// The listener store of a stream. Most streams have one reaction, stored directly (single mode);
// a second one moves the reactor for good to three lists by priority (multi mode). A pass walks
// the working lists; changes made while a pass runs land in the authoritative lists at once and
// reach the working lists when the outermost pass ends, whether it ends normally or by an
// exception. A reaction removed during a pass is still called by that pass if its turn has not
// come, and by no other pass: not by a nested send, not by an outer pass it returns to.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Tidepool/Delegate.h"
#include "Tidepool/Disposable.h"
#include "Tidepool/Priority.h"
#include "Tidepool/ReactorBase.h"

namespace Tidepool {

template <class T>
class Reactor final : public ReactorBase, public std::enable_shared_from_this<Reactor<T>> {
public:
    using Reaction = Callback<T>;

    // The pooled handle record of one subscription.
    class Subscription final : public detail::PooledHandle {
    public:
        void DisposeGeneration(uint32_t generation) override {
            std::lock_guard<std::recursive_mutex> lock(ReactorBase::Sync());
            if (generation != generation_ || !attached_) return;
            if (auto parent = parent_.lock()) parent->RemoveReaction(unsubscribeTarget_, priority_);
            attached_ = false;
            parent_.reset();
            unsubscribeTarget_ = Reaction();
            ++generation_;
            Pool().push_back(self_.lock());
        }

    private:
        friend class Reactor;
        std::weak_ptr<Reactor> parent_;
        Reaction unsubscribeTarget_;
        Priority priority_ = Priority::Normal;
        bool attached_ = false;
        std::weak_ptr<Subscription> self_;
    };

    Reactor() = default;
    Reactor(const Reactor&) = delete;
    Reactor& operator=(const Reactor&) = delete;

    Disposable AddReaction(Reaction reaction, Priority p) {
        if (!multi_ && hasSingle_) {
            UpgradeToMultiPriority();
            AddToMultiPriority(reaction, p);
        } else if (multi_) {
            AddToMultiPriority(reaction, p);
        } else {
            single_ = reaction;
            singlePriority_ = p;
            hasSingle_ = true;
        }
        return NewSubscription(std::move(reaction), p);
    }

    // One notification pass.
    void React(const T& value) {
        if (!hasSingle_ && !multi_) return;
        auto keepAlive = this->shared_from_this();
        std::lock_guard<std::recursive_mutex> lock(localSync_);
        if (!multi_) {
            Reaction r = single_;  // the call may clear or replace single
            r(value);
            return;
        }
        PassScope pass(*this);
        for (int p = 0; p < kPriorityCount; ++p) {
            auto& list = working_[static_cast<size_t>(p)];
            for (size_t i = 0; i < list.size(); ++i) {
                const Entry& e = list[i];
                if (e.removedAt != 0 && e.removedAt != pass.serial) continue;
                Reaction r = e.reaction;
                r(value);
            }
        }
    }

    void RemoveReaction(const Reaction& reaction, Priority p) {
        if (!multi_) {
            if (hasSingle_ && single_ == reaction && p == singlePriority_) {
                hasSingle_ = false;
                single_ = Reaction();
            }
            return;
        }
        auto& auth = authoritative_[Index(p)];
        for (auto it = auth.begin(); it != auth.end(); ++it)
            if (*it == reaction) {
                auth.erase(it);
                break;
            }
        auto& work = working_[Index(p)];
        if (depth_ > 0) {
            changed_ = true;
            for (auto& e : work)
                if (e.removedAt == 0 && e.reaction == reaction) {
                    e.removedAt = currentPass_;
                    break;
                }
        } else {
            for (auto it = work.begin(); it != work.end(); ++it)
                if (it->reaction == reaction) {
                    work.erase(it);
                    break;
                }
        }
    }

    bool IsMultiMode() const { return multi_; }
    bool IsPassRunning() const { return depth_ > 0; }
    // Reactions currently subscribed (the authoritative view).
    size_t Count() const {
        if (!multi_) return hasSingle_ ? 1 : 0;
        size_t n = 0;
        for (auto& l : authoritative_) n += l.size();
        return n;
    }

    // Free handle records of T, most recently returned last; never shrinks.
    static std::vector<std::shared_ptr<Subscription>>& Pool() {
        static std::vector<std::shared_ptr<Subscription>> pool;
        return pool;
    }

private:
    struct Entry {
        Reaction reaction;
        uint64_t removedAt = 0;  // the pass during which it was removed; 0: present
    };

    // Marks a pass; the outermost one, however it ends, applies the pending changes.
    struct PassScope {
        explicit PassScope(Reactor& r) : reactor(r), serial(++r.passSerial_), outer(r.currentPass_) {
            ++r.depth_;
            r.currentPass_ = serial;
        }
        ~PassScope() {
            reactor.currentPass_ = outer;
            if (--reactor.depth_ == 0 && reactor.changed_) reactor.Rebuild();
        }
        Reactor& reactor;
        uint64_t serial;
        uint64_t outer;
    };

    static size_t Index(Priority p) {
        int i = static_cast<int>(p);
        return static_cast<size_t>(i < 0 ? 0 : i >= kPriorityCount ? kPriorityCount - 1 : i);
    }

    void UpgradeToMultiPriority() {
        multi_ = true;
        Reaction s = std::move(single_);
        single_ = Reaction();
        hasSingle_ = false;
        AddToMultiPriority(std::move(s), singlePriority_);
    }

    void AddToMultiPriority(Reaction reaction, Priority p) {
        if (depth_ > 0) changed_ = true;
        authoritative_[Index(p)].push_back(reaction);
        if (depth_ == 0) working_[Index(p)].push_back(Entry{std::move(reaction), 0});
    }

    void Rebuild() {
        changed_ = false;
        for (size_t p = 0; p < working_.size(); ++p) {
            auto& work = working_[p];
            work.clear();
            for (auto& r : authoritative_[p]) work.push_back(Entry{r, 0});
        }
    }

    Disposable NewSubscription(Reaction reaction, Priority p) {
        std::shared_ptr<Subscription> sub;
        {
            std::lock_guard<std::recursive_mutex> lock(ReactorBase::Sync());
            auto& pool = Pool();
            if (!pool.empty()) {
                sub = std::move(pool.back());
                pool.pop_back();
            }
        }
        if (!sub) {
            sub = std::make_shared<Subscription>();
            sub->self_ = sub;
        }
        sub->priority_ = p;
        sub->parent_ = this->weak_from_this();
        sub->unsubscribeTarget_ = reaction.IdentityOnly();  // no hold on the closure's captures
        sub->attached_ = true;
        return Disposable(sub, sub->Generation());
    }

    std::recursive_mutex localSync_;
    Reaction single_;
    bool hasSingle_ = false;
    Priority singlePriority_ = Priority::Normal;
    bool multi_ = false;
    int depth_ = 0;  // running passes; a pass is "locked" while this is above 0
    bool changed_ = false;
    uint64_t passSerial_ = 0;
    uint64_t currentPass_ = 0;  // the innermost running pass
    std::array<std::vector<Entry>, kPriorityCount> working_;
    std::array<std::vector<Reaction>, kPriorityCount> authoritative_;
};

}  // namespace Tidepool
