/*
 * Builds three tweens that run on numbers or vectors and write the result back to a live object.
 * Both fades read the present alpha through a getter and store each step through a setter, holding
 * the object by a weak reference that is resolved again on each call. The move hands its work to
 * the transform tweens with an end point computed up front.
 */
#pragma once

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Drapo::PresentationLayer::Views::Voting::Tweens
{

// The voting screen's small tweens. Each takes its object as target (so `Platform::Engine::Tweens::Kill`
// on it ends them) and ends quietly when the object is destroyed under it.

inline Platform::Engine::Tweener<float> Fade(Platform::Engine::CanvasGroup& group, float alpha, float seconds)
{
    // The lambdas outlive this call, so they capture a Ref and not the group's address, which
    // could dangle once the group is destroyed.
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> target(group);
    return Platform::Engine::Tweens::To<float>(
               [target]
               {
                   if (auto* live = target.Get())
                       return live->Alpha();
                   // There is no alpha to return for a destroyed group, so the exception takes the
                   // place of a made-up start value.
                   throw Platform::ObjectDisposedException("The faded group was destroyed.");
               },
               [target](float value)
               {
                   if (auto* live = target.Get())
                       live->SetAlpha(value);
                   else
                       throw Platform::ObjectDisposedException("The faded group was destroyed.");
               },
               alpha, seconds)
        .SetTarget(&group);
}

// The graphic's alpha alone.
inline Platform::Engine::Tweener<float> Fade(Platform::Engine::Graphic& graphic, float alpha, float seconds)
{
    Platform::Engine::Ref<Platform::Engine::Graphic> target(graphic);
    return Platform::Engine::Tweens::To<float>(
               [target]
               {
                   if (auto* live = target.Get())
                       return live->Color().a;
                   throw Platform::ObjectDisposedException("The faded graphic was destroyed.");
               },
               [target](float value)
               {
                   auto* live = target.Get();
                   if (live == nullptr)
                       throw Platform::ObjectDisposedException("The faded graphic was destroyed.");
                   // The colour is read afresh on each step and only its alpha replaced, so a tint
                   // set while the fade runs is kept.
                   auto colour = live->Color();
                   colour.a = value;
                   live->SetColor(colour);
               },
               alpha, seconds)
        .SetTarget(&graphic);
}

// The local y alone (x and z as they are when the tween is made).
inline Platform::Engine::Tweener<Platform::Engine::Vector3> MoveLocalY(Platform::Engine::Transform& transform, float y,
                                                                       float seconds)
{
    // The end point starts as a copy of the present position: from (3, -800, 0) with y = 20 it
    // becomes (3, 20, 0).
    Platform::Engine::Vector3 end = transform.LocalPosition();
    end.y = y;
    return Platform::Engine::TransformTweens::LocalMove(transform, end, seconds);
}

} // namespace Drapo::PresentationLayer::Views::Voting::Tweens
