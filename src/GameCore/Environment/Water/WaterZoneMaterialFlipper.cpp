/*
 * Compares the main camera's height with the water surface and, on a crossing, turns the surface
 * over and recolours its material. isUnder remembers the side last applied, so repeated trigger
 * calls on the same side change nothing.
 */
#include "GameCore/Environment/Water/WaterZoneMaterialFlipper.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace GameCore {

ENGINE_REGISTER(WaterZoneMaterialFlipper, "GameCore.WaterZoneMaterialFlipper").Base("Engine.Behaviour");

void WaterZoneMaterialFlipper::Fields(Engine::FieldVisitor& f) {
    f("waterMaterialTransform", waterMaterialTransform);
    f("colorOver", colorOver);
    f("colorUnder", colorUnder);
}

void WaterZoneMaterialFlipper::OnTriggerStay(Engine::Collider* other) {
    Engine::Transform* surface = waterMaterialTransform.get();
    Engine::Camera* camera = Engine::Camera::main();
    if (!other || !surface || !camera) return;
    // Only height counts: with the surface at y = 2, a camera at 1.5 is under and one at exactly 2
    // is not.
    bool under = camera->transform()->position().y < surface->position().y;
    // As isUnder starts false, the authored rotation and colour stay until the first dive.
    if (under == isUnder) return;
    isUnder = under;
    surface->set_localEulerAngles(under ? Engine::Vector3(0, 0, 180) : Engine::Vector3(0, 0, 0));
    if (auto* renderer = surface->GetComponent<Engine::MeshRenderer>())
        if (auto material = renderer->material()) material->SetColor("_RefrColor", under ? colorUnder : colorOver);
}

}  // namespace GameCore
