/*
 * Computes a rectangle from its parent's on demand and keeps two records of its position in step:
 * anchoredPosition_ and the Transform's local position. SyncPosition decides which of them wins;
 * WritePosition pushes the layout to the Transform and notes it in lastLocal_, which is how a
 * later move by other code is noticed. Anchor, pivot and size setters sync before they change
 * anything, so that such a move is not lost.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Engine {

ENGINE_REGISTER(RectTransform, "Engine.RectTransform").Base("Engine.Component");

void RectTransform::Fields(FieldVisitor& f) {
    f("anchorMin", anchorMin_);
    f("anchorMax", anchorMax_);
    f("pivot", pivot_);
    f("anchoredPosition", anchoredPosition_);
    f("sizeDelta", sizeDelta_);
    // Fields just read outrank whatever the Transform holds: with these two flags the next
    // SyncPosition writes the position instead of taking it from there.
    if (f.IsReading()) {
        fromFields_ = true;
        synced_ = false;
    }
}

bool RectTransform::IsDrivenByCanvas() const {
    Canvas* c = canvas_.get();
    return c && c->isRootCanvas();
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* t = transform();
    Transform* p = t ? t->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (IsDrivenByCanvas()) {
        Vector2 size = canvas_->RootSize();
        return Rect(-size * 0.5f, size);
    }
    Rect parent = parentRect();
    // The delta is added to the part the anchors span: a parent 200 wide, anchors at 0.25 and 0.75
    // and a delta of 20 give 100 + 20 = 120.
    Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = parentRect();
    // The pivot picks a point between the anchors. With a parent from -100 to 100, anchors at 0
    // and 0.5 and a pivot of 0.5, the anchor is 0.25 and the reference -100 + 200 * 0.25 = -50.
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::WritePosition() const {
    Transform* t = transform();
    if (!t) return;
    Vector2 want;
    if (IsDrivenByCanvas()) {
        // The root sits at the middle of the screen, scaled to pixels.
        Vector2 screen = canvas_->ScreenSize();
        want = screen * 0.5f;
        float s = canvas_->scaleFactor();
        if (t->parent()) {
            PlaceOnScreen(Vector3(want.x, want.y, 0), s);
            synced_ = true;
            return;
        }
        if (t->localScale() != Vector3(s, s, s)) t->set_localScale(Vector3(s, s, s));
    } else {
        want = AnchorReference() + anchoredPosition_;
    }
    Vector3 lp = t->localPosition();
    // Only x and y belong to the layout; z keeps the value it had.
    if (lp.x != want.x || lp.y != want.y) t->set_localPosition(Vector3(want.x, want.y, lp.z));
    lastLocal_ = want;
    synced_ = true;
}

// A root canvas under other objects ignores them: its world space stays the screen's pixels
// however they move, turn or scale. Written only when off, so the transform is not touched
// every frame.
void RectTransform::PlaceOnScreen(const Vector3& centre, float scale) const {
    Transform* t = transform();
    Vector3 pos = t->position();
    Vector3 world(centre.x, centre.y, pos.z);
    if ((pos - world).sqrMagnitude() > 1e-8f) t->set_position(world);
    if (!(t->rotation() == Quaternion::identity)) t->set_rotation(Quaternion::identity);
    Vector3 parentScale = t->parent()->lossyScale();
    // Dividing cancels the parent's scale: a wanted 2 under a parent scale of 4 gives a local 0.5.
    // A parent scale near zero cannot be divided by, so the wanted value is used as it is.
    auto local = [](float want, float parent) { return std::fabs(parent) > 1e-6f ? want / parent : want; };
    Vector3 ls(local(scale, parentScale.x), local(scale, parentScale.y), local(scale, parentScale.z));
    if ((t->localScale() - ls).sqrMagnitude() > 1e-10f) t->set_localScale(ls);
}

void RectTransform::SyncPosition() const {
    Transform* t = transform();
    if (!t) return;
    if (!IsDrivenByCanvas()) {
        Vector3 lp = t->localPosition();
        Vector2 local(lp.x, lp.y);
        // Once synced, a difference from lastLocal_ is a move. Before that there is nothing to
        // compare with, so a nonzero position counts as a move unless fields were read.
        bool movedByCode = synced_ ? local != lastLocal_ : (!fromFields_ && local != Vector2::zero);
        // The inverse of the sum in WritePosition: a local x of 30 with a reference of -50 gives
        // an anchored x of 80.
        if (movedByCode) anchoredPosition_ = local - AnchorReference();
    }
    WritePosition();
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    // Ends at the first parent without a RectTransform, even if an object further up has one.
    for (const RectTransform* r = this; r; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncPosition();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncPosition();
    return anchoredPosition_;
}

void RectTransform::set_anchoredPosition(const Vector2& v) {
    // No sync first: the new value also replaces a Transform move not yet taken in.
    anchoredPosition_ = v;
    WritePosition();
}

// Layout changes keep the anchored position: take a pending Transform move first.
void RectTransform::set_anchorMin(const Vector2& v) {
    SyncPosition();
    anchorMin_ = v;
    WritePosition();
}
void RectTransform::set_anchorMax(const Vector2& v) {
    SyncPosition();
    anchorMax_ = v;
    WritePosition();
}
void RectTransform::set_pivot(const Vector2& v) {
    SyncPosition();
    pivot_ = v;
    WritePosition();
}
void RectTransform::set_sizeDelta(const Vector2& v) {
    SyncPosition();
    sizeDelta_ = v;
    WritePosition();
}

Vector2 RectTransform::offsetMin() const {
    // anchoredPosition() takes in a pending Transform move, so the offset setters, which start
    // from these getters, need no sync of their own.
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}
void RectTransform::set_offsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    // Moves the lower corner and keeps the upper one. With position 10, size 100 and pivot 0.5 the
    // offsets are -40 and 60; setting the lower to -20 makes the size 80 and the position 20, and
    // the upper stays 60.
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    WritePosition();
}
void RectTransform::set_offsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    WritePosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = parentRect().size();
    Vector2 sd = sizeDelta_;
    // Solves the size formula of rect() for the delta: a wanted 120 in a parent 200 wide with
    // anchors at 0.25 and 0.75 needs 120 - 100 = 20.
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    auto corners = GetLocalCorners();
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

void RectTransform::SetCanvas(Canvas* canvas) { canvas_ = canvas; }

}  // namespace Engine
