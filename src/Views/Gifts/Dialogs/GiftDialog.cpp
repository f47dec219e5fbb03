/*
 * Plays a gift dialog from its show to its hide, with the show counter holding the asynchronous
 * steps together. `Hide` starts `CollectAndFade`, which waits for the grid, then calls `FadeOut`,
 * whose end calls `AnimationFinished` and the base hide. Each step that resumes later carries the
 * number of the show it belongs to and gives up when `_shows` has moved on.
 */
#include "Views/Gifts/Dialogs/GiftDialog.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Platform::Engine::CanvasGroup;
using Platform::Engine::Ref;
using ::Drapo::Api::Rewards::GiftDialogModel;

Platform::Task<> GiftDialog::Show(GiftDialogModel target)
{
    // Raised before anything else, so that whatever an earlier hide still has running no longer
    // matches.
    ++_shows;
    _collectCompletion.emplace();
    _hiding = false;
    // Must come before the alpha is set: a fade still running would pull it down again.
    KillFades();
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(1.0f);
    if (auto* grid = gridView.Get())
        grid->ShowAnimations(true, true).Show(target.Gifts).Forget();
    // Without a colour in the model the background keeps the one it has.
    if (auto* graphic = background.Get(); graphic != nullptr && target.Color)
        graphic->SetColor(*target.Color);
    if (auto* header = headerDescription.Get())
        header->SetText(target.Header);
    if (auto* body = bodyDescription.Get())
        body->SetText(target.Body);
    GetGameObject().SetActive(true);
    // The model is moved only here, after its last read.
    return Base::Show(std::move(target));
}

Platform::Task<> GiftDialog::WaitForCollect()
{
    if (!_collectCompletion)
        return Platform::Task<>::CompletedTask();
    return _collectCompletion->Task();
}

Platform::Task<> GiftDialog::CollectRewards()
{
    if (_collectCompletion)
    {
        // Taken out and reset before it is completed: a waiter may run at once and show the dialog
        // again, and a later reset would drop that new show's completion.
        Platform::TaskCompletionSource<> collecting = *_collectCompletion;
        _collectCompletion.reset();
        collecting.TrySetResult();
    }
    if (auto* grid = gridView.Get())
        return grid->CollectRewards();
    return Platform::Task<>::CompletedTask();
}

void GiftDialog::Hide()
{
    if (!IsShowing())
        return;
    CollectAndFade(Ref<GiftDialog>(this), _shows).Forget();
}

Platform::Task<> GiftDialog::CollectAndFade(Ref<GiftDialog> self, std::uint64_t show)
{
    // Static, with a `Ref` in place of `this`, because the dialog may be destroyed during the
    // wait; `self` is tested before it is used again.
    Platform::Task<> collected = self->CollectRewards();
    co_await collected;
    if (!self || self->_shows != show)
        co_return;
    self->FadeOut();
    if (auto* grid = self->gridView.Get())
        grid->Clear();
}

void GiftDialog::FadeOut()
{
    CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr)
    {
        AnimationFinished();
        return;
    }
    Ref<CanvasGroup> fading(group);
    Ref<GiftDialog> self(this);
    const std::uint64_t show = _shows;
    // Drops ended fades, so the list doesn't grow with each hide.
    std::erase_if(_fades, [](const auto& fade) { return !fade.IsActive(); });
    // Starts from the current alpha: a second hide at 0.4 fades from 0.4 to 0, again over the full
    // `FadeSeconds`.
    _fades.push_back(Platform::Engine::Tweens::To<float>([fading] { return fading ? fading->Alpha() : 0.0f; },
                                                [fading](float alpha)
                                                {
                                                    if (fading)
                                                        fading->SetAlpha(alpha);
                                                },
                                                0.0f, FadeSeconds)
                .SetTarget(group)
                .OnComplete(
                    [self, show]
                    {
                        if (self && self->_shows == show)
                            self->AnimationFinished();
                    }));
}

void GiftDialog::KillFades()
{
    for (auto& fade : _fades)
        fade.Kill(false);
    _fades.clear();
}

void GiftDialog::AnimationFinished()
{
    _hiding = false;
    // Deactivated before the base hide, so a listener that shows the dialog again on close isn't
    // switched off afterwards.
    GetGameObject().SetActive(false);
    Base::Hide();
}

void GiftDialog::OnDestroy()
{
    KillFades();
    Base::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
