#pragma once
// Easing functions of the tween runner: progress 0..1 in, eased progress out.
#include "engine/animation/EnumText.h"

namespace Engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, Curve };

inline constexpr EnumEntry<Ease> kEaseNames[] = {
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::Curve, "Curve"}};
inline EnumNames<Ease> EaseNames() { return kEaseNames; }

// t is clamped to [0, 1]; Curve is the caller's own curve and reads here as Linear.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
