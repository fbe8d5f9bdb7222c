/*
 * Shows a particle glow by switching its own object on or off, and points the particle shape at
 * the model's mesh when the model changes. MeshHighlightPool copies such glows from one template,
 * which Init has to set before Get can return any.
 */
#include "GameCore/Hint/MeshHighlight.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

namespace GameCore {

ENGINE_REGISTER(MeshHighlight, "GameCore.MeshHighlight").Base("Engine.Behaviour");

void MeshHighlight::Fields(Engine::FieldVisitor& f) { f("particle", particle); }

void MeshHighlight::Set(bool isShown, Engine::GameObject* modelRoot) {
    gameObject()->SetActive(isShown);
    // Hiding keeps the remembered model, so showing the same one again skips the setup.
    if (isShown && modelRoot != model.get()) {
        model.Reset(modelRoot);
        Setup(modelRoot);
    }
}

void MeshHighlight::Setup(Engine::GameObject* obj) {
    Engine::ParticleSystem* p = particle.get();
    Engine::MeshFilter* filter = obj ? obj->GetComponent<Engine::MeshFilter>() : nullptr;
    // Without a particle system, or a mesh filter on obj itself, the shape stays as it was.
    if (!p || !filter) return;
    p->shape().shapeType = Engine::ParticleSystemShapeType::Mesh;
    p->shape().mesh = filter->sharedMesh();
}

MeshHighlight* MeshHighlightPool::Get(Engine::GameObject* root) {
    MeshHighlight* templ = templ_.get();
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!templ || !root || !rt) return nullptr;
    // Each call makes a new copy; reusing it is up to the caller.
    MeshHighlight* copy = rt->Instantiate(templ, root->transform());
    if (!copy) return nullptr;
    copy->transform()->set_localPosition(Engine::Vector3::zero);
    copy->transform()->set_localRotation(Engine::Quaternion::identity);
    return copy;
}

}  // namespace GameCore
