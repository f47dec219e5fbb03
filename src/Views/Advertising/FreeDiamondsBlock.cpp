/*
 * Keeps the bank block's caption in step with its buttons: a change of the view's `IsActive`
 * switches the button's object, the notifier on that object fires, and the caption is worked out
 * again.
 */
#include "Views/Advertising/FreeDiamondsBlock.h"

namespace Drapo::PresentationLayer::Views::Advertising
{

void FreeDiamondsBlock::Awake()
{
    // Empty references are skipped, here and in UpdateCaption.
    for (const auto& button : buttons)
        if (button)
            _notifiers.Add(button->ActiveStateChange().Subscribe([this](const bool&) { UpdateCaption(); }));
}

void FreeDiamondsBlock::Start()
{
    if (!rewardedVideoView)
        return;
    _isActive = rewardedVideoView->IsActive.AsObservable().Subscribe([this](const bool& active) {
        if (rewardedVideoView)
            rewardedVideoView->GetGameObject().SetActive(active);
    });
}

void FreeDiamondsBlock::OnDestroy()
{
    _notifiers.Dispose();
    _isActive.Dispose();
}

void FreeDiamondsBlock::UpdateCaption()
{
    if (!text)
        return;
    bool any = false;
    for (const auto& button : buttons)
        any = any || (button && button->GetGameObject().ActiveSelf());
    // The notified value is ignored and all buttons are checked, so one button going off does not
    // hide the caption while another is still on.
    text->SetActive(any);
}

} // namespace Drapo::PresentationLayer::Views::Advertising
