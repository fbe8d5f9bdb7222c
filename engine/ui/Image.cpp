/*
 * Builds an image's mesh in the rectangle's local space, as one quad or, for radial fills, a
 * triangle fan. OnPopulateMesh takes its area from DrawingRect, picks a strip or a centre and
 * sweep from the fill settings, and has Sector trace the swept outline, with Exit finding where
 * each ray meets the edge. Texture coordinates follow from a point's place in the full drawing
 * area, so a partial fill uncovers the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

ENGINE_REGISTER(Image, "Engine.Image").Base("Engine.MaskableGraphic").Op("SetNativeSize", &Image::SetNativeSize);

void Image::Fields(FieldVisitor& f) {
    MaskableGraphic::Fields(f);
    f("sprite", sprite_);
    f("imageType", type_);  // "type" names the component itself
    f("fillMethod", fillMethod_);
    f("fillAmount", fillAmount_);
    f("fillClockwise", fillClockwise_);
    f("fillOrigin", fillOrigin_);
    f("preserveAspect", preserveAspect_);
    // Reading writes the field directly and bypasses the setter, so the 0 to 1 range is restored
    // here.
    if (f.IsReading()) fillAmount_ = Mathf::Clamp01(fillAmount_);
}

void Image::set_fillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

std::shared_ptr<const Asset> Image::mainTexture() const {
    return sprite_ ? std::static_pointer_cast<const Asset>(sprite_->atlas()) : nullptr;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    Canvas* c = canvas();
    // Sprite pixels per canvas unit: a sprite at 200 on a canvas at 100 gives 2, so 64 pixels
    // become 32 units. Without a canvas the reference is 100.
    float ppu = sprite_->pixelsPerUnit() / (c ? c->referencePixelsPerUnit() : 100.0f);
    if (ppu <= 0) ppu = 1;
    // The anchors are brought together first, so that sizeDelta is the whole size and not an
    // addition to a stretched span.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(sprite_->rect().size() / ppu);
}

// The aspect is kept by shrinking one side, and the pivot decides how the spare room is split. A
// square sprite in a 200 by 100 rectangle gets width 100, and pivot x 0.5 moves it right by 50. A
// sprite or rectangle without height skips this, which avoids dividing by zero.
Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

namespace {
// Distance along dir from c to where it leaves r (c lies inside r or on its edge).
float Exit(const Rect& r, const Vector2& c, const Vector2& dir) {
    float t = Mathf::Infinity;
    // The nearest edge ahead wins. Components within 1e-7 count as zero because cos(PI / 2) in
    // floats is about -4e-8: with c on the left edge, dividing by that would give distance 0 and
    // collapse the point onto c.
    if (dir.x > 1e-7f) t = std::min(t, (r.xMax() - c.x) / dir.x);
    if (dir.x < -1e-7f) t = std::min(t, (r.xMin() - c.x) / dir.x);
    if (dir.y > 1e-7f) t = std::min(t, (r.yMax() - c.y) / dir.y);
    if (dir.y < -1e-7f) t = std::min(t, (r.yMin() - c.y) / dir.y);
    return std::isfinite(t) ? std::max(t, 0.0f) : 0.0f;
}

// The part of r swept from angle a0 (radians) through sweep (positive counter-clockwise) around c,
// as a fan of boundary points.
std::vector<Vector2> Sector(const Rect& r, const Vector2& c, float a0, float sweep) {
    std::vector<Vector2> pts;
    auto at = [&](float a) {
        Vector2 d(std::cos(a), std::sin(a));
        return c + d * Exit(r, c, d);
    };
    pts.push_back(at(a0));
    // Corners strictly inside the sweep, in sweep order.
    const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    std::vector<std::pair<float, Vector2>> inside;
    for (const Vector2& k : corners) {
        Vector2 d = k - c;
        // When c is itself a corner, that corner has no direction to measure.
        if (d.sqrMagnitude() < 1e-10f) continue;
        float a = std::atan2(d.y, d.x);
        // Angle from the start to the corner, measured in the sweep's own direction and wrapped to
        // 0 up to 2 PI. Counter-clockwise from PI, a corner at -3/4 PI gives -7/4 PI, which wraps
        // to PI / 4.
        float rel = sweep >= 0 ? a - a0 : a0 - a;
        rel = std::fmod(rel, 2 * Mathf::PI);
        if (rel < 0) rel += 2 * Mathf::PI;
        // The margins drop corners lying on either end ray, since those points are added
        // separately and would otherwise appear twice.
        if (rel > 1e-5f && rel < std::fabs(sweep) - 1e-5f) inside.push_back({rel, k});
    }
    std::sort(inside.begin(), inside.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& k : inside) pts.push_back(k.second);
    pts.push_back(at(a0 + sweep));
    return pts;
}
}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return;
    Vector2 uv0 = sprite_ ? sprite_->uvMin() : Vector2(0, 0);
    Vector2 uv1 = sprite_ ? sprite_->uvMax() : Vector2(1, 1);
    // Dividing by the size relies on the early return above for empty areas.
    auto add = [&](const Vector2& p) {
        Vector2 t((p.x - r.xMin()) / r.width, (p.y - r.yMin()) / r.height);
        vh.AddVert(Vector3(p.x, p.y, 0), color_, uv0 + Vector2::Scale(uv1 - uv0, t));
    };
    auto quad = [&](const Rect& q) {
        int s = vh.currentVertCount();
        add(q.min());
        add({q.xMin(), q.yMax()});
        add(q.max());
        add({q.xMax(), q.yMin()});
        vh.AddTriangle(s, s + 1, s + 2);
        vh.AddTriangle(s + 2, s + 3, s);
    };
    // A full fill of any method is the plain quad, so the code below only sees amounts under 1.
    if (type_ != Type::Filled || fillAmount_ >= 1.0f) {
        quad(r);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    const float PI = Mathf::PI;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            Rect q = r;
            q.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) q.x = r.xMax() - q.width;
            quad(q);
            return;
        }
        case FillMethod::Vertical: {
            Rect q = r;
            q.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) q.y = r.yMax() - q.height;
            quad(q);
            return;
        }
        default: break;
    }
    // Radial: a centre, the angle where a clockwise sweep starts, and the full sweep.
    Vector2 c = r.center();
    float start = 0, full = 2 * PI;
    // Wraps any origin into 0 to 3, negatives included: -1 becomes 3 and 5 becomes 1. It indexes
    // the tables below.
    int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial90) {
        const Vector2 centres[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        const float starts[4] = {PI / 2, 0, -PI / 2, PI};
        c = centres[o];
        start = starts[o];
        full = PI / 2;
    } else if (fillMethod_ == FillMethod::Radial180) {
        const Vector2 centres[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
        const float starts[4] = {PI, PI / 2, 0, -PI / 2};
        c = centres[o];
        start = starts[o];
        full = PI;
    } else {
        const float starts[4] = {-PI / 2, 0, PI / 2, PI};
        start = starts[o];
    }
    // The amount is a share of the angle, not of the area. Radial90 from the bottom left of a 100
    // by 100 area, clockwise at 0.75, sweeps 67.5 degrees down from vertical: the outline is (0,
    // 100), the corner (100, 100) and about (100, 41.4), which makes two triangles.
    float sweep = full * fillAmount_;
    // Counter-clockwise sweeps start from the other end for the edge and corner origins.
    float a0 = fillClockwise_ ? start : (fillMethod_ == FillMethod::Radial360 ? start : start - full);
    float signedSweep = fillClockwise_ ? -sweep : sweep;
    std::vector<Vector2> fan = Sector(r, c, a0, signedSweep);
    // Taken before the centre is added, so the fan's indices stay right even if vh already holds
    // vertices.
    int centre = vh.currentVertCount();
    add(c);
    for (const Vector2& p : fan) add(p);
    for (int i = 0; i + 1 < static_cast<int>(fan.size()); ++i) vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace Engine
