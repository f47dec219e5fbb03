#pragma once

// Small builders for the templates that screens make in code: a child rectangle, stretched or
// placed at a fixed size, painted, carrying a text, or a fade of a canvas group. Each returns what
// it made so that a template reads top to bottom.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::TemplateParts
{

inline Platform::Engine::RectTransform& RectOf(Platform::Engine::GameObject& object)
{
    return static_cast<Platform::Engine::RectTransform&>(object.GetTransform());
}

inline Platform::Engine::RectTransform& Child(const char* name, Platform::Engine::Transform& parent)
{
    return RectOf(Platform::Engine::GameObject::CreateWithTransform<Platform::Engine::RectTransform>(name, &parent));
}

inline Platform::Engine::RectTransform& Stretch(Platform::Engine::RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A rectangle at a fixed size, anchored and pivoted at `anchor` (0..1 on both axes).
inline Platform::Engine::RectTransform& Place(Platform::Engine::RectTransform& rect, Platform::Engine::Vector2 anchor,
                                              Platform::Engine::Vector2 size, Platform::Engine::Vector2 position)
{
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

inline Platform::Engine::Image& Fill(Platform::Engine::RectTransform& rect, Platform::Engine::Color color,
                                     bool catchesTaps = false)
{
    auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTaps);
    return image;
}

inline Platform::Engine::Label& Text(Platform::Engine::RectTransform& rect, float size,
                                     Platform::Engine::Color color = Platform::Engine::Color::White(),
                                     Platform::Engine::TextAnchor alignment = Platform::Engine::TextAnchor::MiddleCenter)
{
    auto& label = rect.GetGameObject().AddComponent<Platform::Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// A painted button with a caption; returns the button (its caption is its first child's label).
inline Platform::Engine::Button& CaptionedButton(const char* name, Platform::Engine::Transform& parent,
                                                 Platform::Engine::Vector2 anchor, Platform::Engine::Vector2 size,
                                                 Platform::Engine::Vector2 position, const char* caption,
                                                 Platform::Engine::Color color, float fontSize = 44.0f)
{
    Platform::Engine::RectTransform& rect = Place(Child(name, parent), anchor, size, position);
    Fill(rect, color, true);
    auto& button = rect.GetGameObject().AddComponent<Platform::Engine::Button>();
    Text(Stretch(Child("Caption", rect)), fontSize).SetText(caption);
    return button;
}

// A sideways scroll view over `scroller` (masked, a clear raycast target) and its content, which
// starts at the left edge across the whole height; the content's width is its layout's to set and
// the caller hands it to the scroll once its children are in place.
struct SidewaysScroll
{
    Platform::Engine::ScrollRect& scroll;
    Platform::Engine::RectTransform& content;
};

inline SidewaysScroll SidewaysScroller(Platform::Engine::RectTransform& scroller)
{
    scroller.GetGameObject().AddComponent<Platform::Engine::RectMask2D>();
    Fill(scroller, {1.0f, 1.0f, 1.0f, 0.0f}, true);
    auto& scroll = scroller.GetGameObject().AddComponent<Platform::Engine::ScrollRect>();
    scroll.SetVertical(false);
    Platform::Engine::RectTransform& content = Child("Content", scroller);
    content.SetAnchorMin({0.0f, 0.0f});
    content.SetAnchorMax({0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    content.SetSizeDelta({0.0f, 0.0f});
    return {scroll, content};
}

// A tween group on its own object under `parent`, fading `target` from `from` to `to`.
inline Tweeners::TweenGroup& FadeGroup(const char* name, Platform::Engine::Transform& parent,
                                       Platform::Engine::CanvasGroup& target, float from, float to, float seconds)
{
    auto& object = Platform::Engine::GameObject::CreateWithTransform<Platform::Engine::RectTransform>(name, &parent);
    auto& fade = object.AddComponent<Tweeners::CanvasFadeTweener>();
    fade.target = Platform::Engine::Ref<Platform::Engine::CanvasGroup>(target);
    fade.startFade = from;
    fade.destinationFade = to;
    fade.tweenTime = seconds;
    auto& group = object.AddComponent<Tweeners::TweenGroup>();
    group.OnValidate();
    return group;
}

} // namespace Drapo::PresentationLayer::Views::Common::TemplateParts
