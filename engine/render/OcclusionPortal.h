#pragma once
// A doorway of the occlusion culling. We draw everything, so only the open flag is kept.
#include "engine/core/Component.h"

namespace Engine {

class OcclusionPortal : public Component {
public:
    bool open() const { return open_; }
    void set_open(bool v) { open_ = v; }
    void Fields(FieldVisitor& f) override;

private:
    bool open_ = true;
};

}  // namespace Engine
