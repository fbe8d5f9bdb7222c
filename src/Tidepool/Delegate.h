#pragma once
// A callable with an identity, so that a subscriber can remove what it added by building the
// same (receiver, operation) pair again, and with a liveness guard: a callback bound to an
// engine object is skipped once that object is destroyed (its weak handle reads absent), and
// one bound to a shared object through a weak pointer is skipped once that object is gone.
//
//   Callback<bool>(this, &Door::OnOpenChanged)        receiver + operation (engine receivers are
//                                                      held weakly through their life token)
//   Callback<bool>(sharedThing, &Thing::OnChanged)    weak hold of a shared receiver
//   Callback<bool>::Strong(sharedThing, &Thing::On..)  keeps the receiver alive while subscribed
//   Callback<bool>([](bool v) { ... })                 a closure: equal only to its own copies
//   Callback<bool>::Guarded(this, [this](bool v) {..}) a closure skipped once `this` is destroyed
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace Tidepool {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A closure (lambda, functor, std::function): equal only to copies of this delegate.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 !std::is_pointer_v<std::decay_t<F>> && !std::is_member_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& f) {
        if constexpr (std::is_same_v<std::remove_cvref_t<F>, Fn>) {
            if (!f) return;
        }
        core_ = std::make_shared<const Core>(Core{Fn(std::forward<F>(f))});
    }

    // A free function: equal to any delegate of the same function.
    template <class FR, class... FA>
        requires std::is_invocable_r_v<R, FR (*)(FA...), Args...>
    Delegate(FR (*fn)(FA...)) {
        if (!fn) return;
        core_ = std::make_shared<const Core>(Core{Fn(fn)});
        SetIdentity(nullptr, fn);
    }

    // (receiver, operation). An engine object (or an interface of one) is watched through its
    // life token; any other receiver must outlive the subscription.
    template <class Recv, class Op>
        requires std::is_member_function_pointer_v<Op>
    Delegate(Recv* receiver, Op op) {
        if (!receiver || !op) return;
        core_ = std::make_shared<const Core>(Core{Fn([receiver, op](Args... args) -> R {
            return std::invoke(op, receiver, std::forward<Args>(args)...);
        })});
        SetIdentity(MostDerived(receiver), op);
        life_ = LifeOf(receiver);
    }

    // (shared receiver, operation), held weakly: skipped once the receiver is gone.
    template <class Recv, class Op>
        requires std::is_member_function_pointer_v<Op>
    Delegate(const std::shared_ptr<Recv>& receiver, Op op) : Delegate(receiver.get(), op) {
        if (!core_) return;
        weak_ = receiver;
        hasWeak_ = true;
    }

    // (shared receiver, operation), held strongly: the receiver lives while the delegate does.
    template <class Recv, class Op>
        requires std::is_member_function_pointer_v<Op>
    static Delegate Strong(std::shared_ptr<Recv> receiver, Op op) {
        Delegate d(receiver.get(), op);
        if (d.core_) d.strong_ = std::move(receiver);
        return d;
    }

    // A closure tied to a receiver's life: skipped once the engine object is destroyed.
    template <class Recv, class F>
    static Delegate Guarded(Recv* receiver, F&& f) {
        Delegate d(std::forward<F>(f));
        if (d.core_) d.life_ = LifeOf(receiver);
        return d;
    }
    // A closure tied to a shared receiver's life (held weakly).
    template <class Recv, class F>
    static Delegate Guarded(const std::shared_ptr<Recv>& receiver, F&& f) {
        Delegate d(std::forward<F>(f));
        if (d.core_) {
            d.weak_ = receiver;
            d.hasWeak_ = true;
        }
        return d;
    }

    explicit operator bool() const { return core_ != nullptr; }

    // A copy that keeps only the identity (no function, no receiver hold): it compares equal to
    // this delegate without keeping a closure's captures alive.
    Delegate IdentityOnly() const {
        Delegate d;
        d.method_ = method_;
        d.receiver_ = receiver_;
        d.opType_ = opType_;
        d.opBytes_ = opBytes_;
        d.closureId_ = Id();
        return d;
    }

    // Has a function and its receiver (if watched) still exists.
    bool IsLive() const {
        if (!core_) return false;
        if (life_ && !life_->alive) return false;
        if (hasWeak_ && weak_.expired()) return false;
        return true;
    }

    // Calls the function when live; a dead or empty delegate answers R's default.
    R operator()(Args... args) const {
        if (!core_ || (life_ && !life_->alive)) return Default();
        std::shared_ptr<const void> keep;
        if (hasWeak_) {
            keep = weak_.lock();
            if (!keep) return Default();
        }
        auto core = core_;  // the call may drop the last other copy
        return core->fn(std::forward<Args>(args)...);
    }

    // Same (receiver, operation), same free function, or copies of the same closure.
    bool operator==(const Delegate& o) const {
        if (method_ != o.method_) return false;
        if (method_)
            return receiver_ == o.receiver_ && opType_ == o.opType_ && opBytes_ == o.opBytes_;
        return Id() == o.Id();
    }
    bool operator==(std::nullptr_t) const { return core_ == nullptr && closureId_ == nullptr; }

private:
    struct Core {
        Fn fn;
    };

    const void* Id() const { return core_ ? static_cast<const void*>(core_.get()) : closureId_; }

    static R Default() {
        if constexpr (!std::is_void_v<R>) return R{};
    }

    template <class Recv>
    static const void* MostDerived(Recv* r) {
        if constexpr (std::is_polymorphic_v<Recv>) return dynamic_cast<const void*>(r);
        else return static_cast<const void*>(r);
    }

    template <class Recv>
    static std::shared_ptr<Engine::ObjectLife> LifeOf(Recv* r) {
        if (!r) return nullptr;
        if constexpr (std::is_base_of_v<Engine::Object, Recv>) {
            return static_cast<const Engine::Object*>(r)->Life();
        } else if constexpr (std::is_polymorphic_v<Recv>) {
            if (auto* o = dynamic_cast<const Engine::Object*>(r)) return o->Life();
            return nullptr;
        } else {
            return nullptr;
        }
    }

    template <class Op>
    void SetIdentity(const void* receiver, Op op) {
        static_assert(sizeof(Op) <= sizeof(opBytes_), "operation pointer too large");
        method_ = true;
        receiver_ = receiver;
        opType_ = typeid(Op);
        opBytes_.fill(0);
        std::memcpy(opBytes_.data(), &op, sizeof(Op));
    }

    std::shared_ptr<const Core> core_;
    const void* closureId_ = nullptr;  // identity of an identity-only copy of a closure
    bool method_ = false;
    const void* receiver_ = nullptr;
    std::type_index opType_ = typeid(void);
    std::array<unsigned char, 16> opBytes_{};
    std::shared_ptr<Engine::ObjectLife> life_;
    std::weak_ptr<const void> weak_;
    bool hasWeak_ = false;
    std::shared_ptr<const void> strong_;
};

// An action taking Args.
template <class... Args>
using Callback = Delegate<void(Args...)>;
// A function answering R.
template <class R, class... Args>
using Func = Delegate<R(Args...)>;

}  // namespace Tidepool
