/*
 * Turns a graphic into at most one draw command per Draw call: OnPopulateMesh fills a fresh
 * VertexHelper in local space, then Draw moves each vertex to the screen and folds in the tint and
 * what the element hands down. Derived classes can change the mesh or the texture and keep that
 * path. The rectangle, which Awake adds when the object has none, is both the default mesh and the
 * area Raycast tests.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Asset.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

ENGINE_REGISTER(Graphic, "Engine.Graphic").Base("Engine.Behaviour");
ENGINE_REGISTER(MaskableGraphic, "Engine.MaskableGraphic").Base("Engine.Graphic");

// The tint is not visited, so a transition's colour is never stored with the component.
void Graphic::Fields(FieldVisitor& f) {
    f("color", color_);
    f("raycastTarget", raycastTarget_);
    f("material", material_);
}

void MaskableGraphic::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("maskable", maskable_);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// Without useAlpha the tint keeps its present alpha, so a colour fade does not undo an earlier
// CrossFadeAlpha.
void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // The triangles below use fixed indices 0 to 3, so vh has to arrive empty, as it does from
    // Draw.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), color_, Vector2(0, 0));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), color_, Vector2(0, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), color_, Vector2(1, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), color_, Vector2(1, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Vector2 Graphic::ToScreen(const Matrix4x4& m, const Vector3& p) {
    Vector3 w = m.MultiplyPoint3x4(p);
    return Vector2(w.x, w.y);
}

void Graphic::Draw(UiDrawList& list, const UiElement& element) {
    VertexHelper vh;
    OnPopulateMesh(vh);
    if (vh.currentIndexCount() == 0) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    UiDrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = UiDrawCommand::Kind::Triangles;
    cmd.source = this;
    cmd.clipped = element.clipped;
    cmd.clip = element.clip;
    cmd.texture = mainTexture();
    cmd.material = materialKind();
    cmd.vertices.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) {
        // Tinting here rather than in OnPopulateMesh makes it apply to overridden meshes too.
        // Alphas multiply: colour 0.8, tint 0.5 and element 0.5 give 0.2.
        Color c = v.color * tint_;
        c.a *= element.alpha;
        cmd.vertices.push_back({ToScreen(m, v.position), v.uv0, c});
    }
    cmd.indices.assign(vh.indices().begin(), vh.indices().end());
}

// Tests the rectangle alone; raycastTarget is not consulted here.
bool Graphic::Raycast(const Vector2& screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, nullptr);
}

}  // namespace Engine
