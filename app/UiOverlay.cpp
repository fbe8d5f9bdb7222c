#include "UiOverlay.h"

#include "engine/app/DesktopBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/CallbackPointerSource.h"
#include "engine/ui/UiImGuiRenderer.h"
#include "engine/ui/UiWorld.h"

using namespace Engine;

UiOverlay::UiOverlay(Runtime& rt) : rt_(rt), renderer_(std::make_unique<UiImGuiRenderer>()) {
    rt.GetModule<UiWorld>()->SetPointerSource(std::make_unique<CallbackPointerSource>([was = false]() mutable {
        // The mouse as pointer -1 with its primary button.
        PointerInput p;
        Vector3 m = Input::mousePosition();
        p.position = Vector2(m.x, m.y);
        p.held = Input::GetMouseButton(0);
        p.pressedThisFrame = Input::GetMouseButtonDown(0);
        p.releasedThisFrame = Input::GetMouseButtonUp(0) || (was && !p.held && !p.pressedThisFrame);
        was = p.held;
        return std::vector<PointerInput>{p};
    }));
}

UiOverlay::~UiOverlay() = default;

void UiOverlay::Attach(DesktopBackend& backend) {
    backend.setupOverlay = [this](ImGuiContext* ctx) { renderer_->Setup(ctx, rt_.GetModule<UiWorld>()); };
    backend.drawOverlay = [this] {
        auto* ui = rt_.GetModule<UiWorld>();
        if (!ui) return;
        renderer_->Draw(ui->drawList());
        // Layout follows the window from the next frame on.
        if (auto* world = rt_.GetModule<RenderWorld>())
            if (world->screenWidth() != ui->screenWidth() || world->screenHeight() != ui->screenHeight())
                ui->SetScreenSize(world->screenWidth(), world->screenHeight());
    };
}
