/*
 * Slides a strip in from the top or bottom edge and out again. Show picks the edge, places the
 * strip outside it and starts the slide; Hide uses the same sign to send it back and deactivates
 * the object at the end. Both share the handle `_move`, so each stops the slide before it.
 */
#include "Views/Popup/FloatPopup.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Popup
{

using Api::Popups::PopupModel;
using Platform::Engine::RectTransform;
using Platform::Engine::Ref;

void FloatPopup::ConstructWith(std::shared_ptr<PopupModel> model,
                               std::shared_ptr<Api::Popups::CallBackExecutor> executor)
{
    _floatModel = model;
    Keep(std::move(model), std::move(executor));
}

Platform::Task<> FloatPopup::Show()
{
    PopupBase::Show().Forget();
    // Without a model the strip comes in at the top.
    const bool top = !_floatModel || _floatModel->GetEmergence() == PopupModel::Emergence::Top;
    _sign = top ? -1.0f : 1.0f;
    const float edge = top ? 1.0f : 0.0f;
    const float indent = Settings() ? Settings()->FloatPopupIndent : 0.0f;
    // A slide out still running would fight the new one for the position and deactivate the popup
    // when it completed.
    _move.Kill();
    if (auto* rect = rectTransform.Get())
    {
        rect->SetAnchorMin({0.0f, edge});
        rect->SetAnchorMax({1.0f, edge});
        // The strip hangs from the edge it comes in at.
        rect->SetPivot({0.5f, edge});
        // With an indent of 120 at the top, the sign is -1: the strip starts at y = 120, above the
        // edge, and slides to -120. At the bottom it goes from -120 to 120. Without settings the
        // indent is 0 and it stays at the edge.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -(indent * _sign)});
    }
    GetGameObject().SetActive(true);
    _move = SlideTo(indent * _sign);
    return _move.AwaitEnd();
}

Platform::Task<> FloatPopup::Hide()
{
    PopupBase::Hide().Forget();
    const float indent = Settings() ? Settings()->FloatPopupIndent : 0.0f;
    _move.Kill();
    Ref<FloatPopup> self(this);
    _move = SlideTo(-(indent * _sign))
                .OnComplete(
                    [self]
                    {
                        if (self)
                            self->GetGameObject().SetActive(false);
                    });
    return _move.AwaitEnd();
}

void FloatPopup::Reconstruct()
{
    ApplyTexts();
    ApplyScheme();
}

// The popup is set as the tween's target so that the base can end the slide through
// Tweens::Kill(this) on release or destruction.
Platform::Engine::Tweener<float> FloatPopup::SlideTo(float y)
{
    Ref<RectTransform> rect(rectTransform.Get());
    // A popup whose rectangle is gone ends its slide quietly.
    return Platform::Engine::Tweens::To<float>(
               [rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
               [rect](float value)
               {
                   if (!rect)
                       throw Platform::ObjectDisposedException("The float popup's rectangle was destroyed.");
                   rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
               },
               y, SlideSeconds)
        .SetTarget(this);
}

} // namespace Drapo::PresentationLayer::Views::Popup
