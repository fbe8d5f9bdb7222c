#include "UiOverlay.h"

#include <imgui.h>

#include <string>

#include "engine/app/DesktopBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Services.h"
#include "engine/ui/CallbackPointerSource.h"
#include "engine/ui/UiImGuiRenderer.h"
#include "engine/ui/UiWorld.h"

using namespace Engine;

// The runtime needs its UiWorld module before this runs, as the pointer source is handed straight
// to it.
UiOverlay::UiOverlay(Runtime& rt) : rt_(rt), renderer_(std::make_unique<UiImGuiRenderer>()) {
    rt.GetModule<UiWorld>()->SetPointerSource(std::make_unique<CallbackPointerSource>([was = false]() mutable {
        // The mouse as pointer -1 with its primary button; tracked always, so that the button a
        // first finger drives does not read as a mouse press once the fingers are gone.
        PointerInput mouse;
        Vector3 m = Input::mousePosition();
        mouse.position = Vector2(m.x, m.y);
        mouse.held = Input::GetMouseButton(0);
        mouse.pressedThisFrame = Input::GetMouseButtonDown(0);
        // A button that goes from held to not held with no up event still gives a release, so the
        // UI sees the press end; was carries the last state between calls.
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
            // A finger that ends or is canceled is still listed for that frame, released and not
            // held, so its press is closed.
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            p.pressedThisFrame = t.phase == TouchPhase::Began;
            p.releasedThisFrame = ended;
            p.held = !ended;
            out.push_back(p);
        }
        return out;
    }));
}

// Defined here, where UiImGuiRenderer is a complete type, as unique_ptr needs that to delete it.
UiOverlay::~UiOverlay() = default;

namespace {

// The stand-in ad service's showing as a card over the game, and its banner as a strip.
void DrawAdvertisements() {
    auto* services = Services::Current();
    if (!services || &services->ads() != &services->fakes().ads) return;
    const FakeAdvertisements& ads = services->fakes().ads;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    const auto& showing = ads.showing();
    if (ads.AnyBannerVisible() && !showing) {
        // A strip of 320 by 50 at the bottom centre: on a 1280 by 720 display it spans x 480 to
        // 800 and y 670 to 720.
        ImVec2 a(screen.x * 0.5f - 160, screen.y - 50), b(screen.x * 0.5f + 160, screen.y);
        draw->AddRectFilled(a, b, IM_COL32(235, 235, 225, 255));
        draw->AddRect(a, b, IM_COL32(90, 90, 90, 255));
        draw->AddText(ImVec2(a.x + 12, a.y + 16), IM_COL32(40, 40, 40, 255), "Advertisement banner");
    }
    if (!showing) return;
    draw->AddRectFilled(ImVec2(0, 0), screen, IM_COL32(0, 0, 0, 170));
    ImVec2 a(screen.x * 0.5f - 240, screen.y * 0.5f - 110), b(screen.x * 0.5f + 240, screen.y * 0.5f + 110);
    draw->AddRectFilled(a, b, IM_COL32(245, 240, 225, 255), 8.0f);
    ImU32 ink = IM_COL32(30, 30, 30, 255);
    std::string kind = std::string(ToString(showing->format)) + " advertisement";
    std::string placement = "Placement: " + showing->placement;
    const char* outcome = showing->format == AdFormat::Rewarded ? "Watched to the end: the reward is paid"
                                                                : "Closes by itself when it ends";
    draw->AddText(ImVec2(a.x + 24, a.y + 30), ink, kind.c_str());
    draw->AddText(ImVec2(a.x + 24, a.y + 80), ink, placement.c_str());
    draw->AddText(ImVec2(a.x + 24, a.y + 130), IM_COL32(90, 90, 90, 255), outcome);
}

}  // namespace

void UiOverlay::Attach(DesktopBackend& backend) {
    // Both callbacks keep the this pointer, so the overlay has to live as long as the back end can
    // call them. The renderer is set up here because the ImGui context comes with this call.
    backend.setupOverlay = [this](ImGuiContext* ctx) { renderer_->Setup(ctx, rt_.GetModule<UiWorld>()); };
    backend.drawOverlay = [this] {
        auto* ui = rt_.GetModule<UiWorld>();
        if (!ui) return;
        renderer_->Draw(ui->drawList());
        DrawAdvertisements();
        // Layout follows the window from the next frame on.
        if (auto* world = rt_.GetModule<RenderWorld>())
            if (world->screenWidth() != ui->screenWidth() || world->screenHeight() != ui->screenHeight())
                ui->SetScreenSize(world->screenWidth(), world->screenHeight());
    };
}
