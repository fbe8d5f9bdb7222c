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
    if (!rt.GetModule<UiWorld>()) rt.AddModule(std::make_unique<UiWorld>());
    rt.GetModule<UiWorld>()->SetPointerSource(std::make_unique<CallbackPointerSource>([was = false]() mutable {
        // The mouse as pointer -1 with its primary button; tracked always, so that the button a
        // first finger drives does not read as a mouse press once the fingers are gone.
        PointerInput mouse;
        Vector3 m = Input::mousePosition();
        mouse.position = Vector2(m.x, m.y);
        mouse.held = Input::GetMouseButton(0);
        mouse.pressedThisFrame = Input::GetMouseButtonDown(0);
        mouse.releasedThisFrame = Input::GetMouseButtonUp(0) || (was && !mouse.held && !mouse.pressedThisFrame);
        was = mouse.held;
        std::vector<Touch> touches = Input::touches();
        if (touches.empty()) return std::vector<PointerInput>{mouse};
        // Fingers on a touch screen: each its own pointer, by finger id.
        std::vector<PointerInput> out;
        for (const Touch& t : touches) {
            PointerInput p;
            p.pointerId = t.fingerId;
            p.position = t.position;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            p.pressedThisFrame = t.phase == TouchPhase::Began;
            p.releasedThisFrame = ended;
            p.held = !ended;
            out.push_back(p);
        }
        return out;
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
