#pragma once
// A one-shot condition watcher: tested after every frame's updates until it holds, then run once.

namespace GameCore::CommonSystem {

class ICanApply {
public:
    virtual ~ICanApply() = default;
    virtual bool CanApplyAction() = 0;
    virtual void ApplyAction() = 0;
    // True once a node the condition reads is gone: the watcher can never fire and is dropped.
    virtual bool Expired() const { return false; }
};

}  // namespace GameCore::CommonSystem
