#pragma once
// Animator clip kinds of the UI: a fade of the node's CanvasGroup alpha (a group is added when the
// node has none) and a colour change of its first graphic (Image, Text, mesh element). Like every
// clip they take a duration and play inside a clip whose end event always comes.
//   animator->Clip("Hide").Add(clips::Fade(0.0f, 0.25f)).OnEnd("Animator_OnHidden");
#include <optional>

#include "engine/anim/AnimatorClip.h"
#include "engine/core/Color.h"
#include "engine/tween/Ease.h"

namespace plenora::engine::clips {

ClipTrack Fade(float toAlpha, float duration, Ease ease = Ease::OutQuad, std::optional<float> from = std::nullopt);
ClipTrack Colour(Color to, float duration, Ease ease = Ease::OutQuad, std::optional<Color> from = std::nullopt);

}  // namespace plenora::engine::clips
