/*
 * Turns a progress number into a property of a view object. The single lerps read both ends at
 * each call and write the blend straight to their object, remembering nothing, so the same
 * progress gives the same result while the ends stay as they are. PathLerp leaves the blending to
 * its path. LerpGroup does keep its number, because a LerpTweener reads it back as the place to
 * start from.
 */
#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Views/Common/Tweeners/Lerps/CanvasFadeLerp.h"
#include "Views/Common/Tweeners/Lerps/ColorLerp.h"
#include "Views/Common/Tweeners/Lerps/LerpGroup.h"
#include "Views/Common/Tweeners/Lerps/PathLerp.h"
#include "Views/Common/Tweeners/Lerps/PositionLerp.h"
#include "Views/Common/Tweeners/Lerps/SizeLerp.h"
#include "Views/Common/Tweeners/Lerps/TransformLerp.h"

#include <algorithm>

// The small lerp objects share this file: each is one assignment.

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace
{

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void CanvasFadeLerp::SetProgress(float progress)
{
    const float c = Clamp01(progress);
    Detail::Require(lerpObject, "lerpObject").SetAlpha(startFade + c * (targetFade - startFade));
}

void ColorLerp::SetProgress(float progress)
{
    const float c = Clamp01(progress);
    const Color& s = startColor;
    const Color& t = targetColor;
    Detail::Require(lerpObject, "lerpObject")
        .SetColor(
            {s.r + (t.r - s.r) * c, s.g + (t.g - s.g) * c, s.b + (t.b - s.b) * c, s.a + (t.a - s.a) * c});
}

void PositionLerp::SetProgress(float progress)
{
    const float c = Clamp01(progress);
    // The two markers are read at each call, so one that has moved counts from the next
    // SetProgress on, not before.
    const Vector3 s = Detail::Require(startPosition, "startPosition").Position();
    const Vector3 t = Detail::Require(targetPosition, "targetPosition").Position();
    Detail::Require(lerpObject, "lerpObject").SetPosition(s + (t - s) * c);
}

void SizeLerp::SetProgress(float progress)
{
    const float c = Clamp01(progress);
    Vector2 s = startVectorSize;
    Vector2 t = targetVectorSize;
    // With sizes given as numbers the two size references are not looked at and may stay unset.
    if (!usingVector2Size)
    {
        s = Detail::Require(startSize, "startSize").SizeDelta();
        t = Detail::Require(targetSize, "targetSize").SizeDelta();
    }
    Detail::Require(lerpObject, "lerpObject").SetSizeDelta(s + (t - s) * c);
}

void TransformLerp::SetProgress(float progress)
{
    const float c = Clamp01(progress);
    const Platform::Engine::Transform& start = Detail::Require(startPosition, "startPosition");
    const Platform::Engine::Transform& target = Detail::Require(targetPosition, "targetPosition");
    // The three references are resolved before the first write, so a missing one throws with the
    // object still unchanged.
    Platform::Engine::Transform& object = Detail::Require(lerpObject, "lerpObject");
    object.SetPosition(start.Position() + (target.Position() - start.Position()) * c);
    // NormalizedBlend clamps by itself, so the raw progress gives the same rotation as the clamped
    // one.
    object.SetRotation(Detail::NormalizedBlend(start.Rotation(), target.Rotation(), progress));
    object.SetLocalScale(start.LocalScale() + (target.LocalScale() - start.LocalScale()) * c);
}

void PathLerp::SetProgress(float progress)
{
    Platform::Engine::Transform& object = Detail::Require(lerpObject, "lerpObject");
    // Passed on unclamped: the path scales the number to its segments and clamps within the one it
    // picks.
    object.SetPosition(path.GetPosition(progress));
    object.SetRotation(path.GetRotation(progress));
}

void LerpGroup::SetProgress(float progress)
{
    // Stored before the loop, so the new progress stands even when an unset or destroyed entry
    // throws; the objects ahead of that entry have then been moved and the later ones have not.
    _currentProgress = progress;
    for (const auto& lerp : lerpObjects)
        Detail::Require(lerp, "lerpObjects").SetProgress(_currentProgress);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
