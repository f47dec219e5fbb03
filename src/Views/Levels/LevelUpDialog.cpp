/*
 * Showing and collecting are two static coroutines that hold a `Ref` to the dialog and test it
 * after each wait, as the dialog may be destroyed meanwhile. A click goes through `TryHide` and
 * `HideAll` to `Hide`, which starts the fade, and `AnimationFinished` then takes the level off the
 * queue. `_collecting` stays set from the first click until the next show.
 */
#include "Views/Levels/LevelUpDialog.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Levels
{

using Platform::Engine::Ref;
using ::Drapo::Api::Rewards::GiftDialogModel;

void LevelUpDialog::Construct(std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUpService,
                              std::shared_ptr<Framework::Device::IVibrationService> vibrationService)
{
    _levelUpService = std::move(levelUpService);
    _vibrationService = std::move(vibrationService);
}

void LevelUpDialog::Start()
{
    GiftDialog::Start();
    // Owned by the dialog, which ends them in its destroy step: `this` is alive at every click.
    if (auto* button = closeButton.Get())
    {
        // Drops listeners the button already has, so this one must come after the base start; a
        // close click then leads to `TryHide`.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { TryHide(); }).AddTo(*this);
    }
    if (auto* button = collectButton.Get())
        button->OnClick().AddListener([this] { TryHide(); }).AddTo(*this);
}

Platform::Task<> LevelUpDialog::Show(GiftDialogModel model)
{
    return ShowSequence(Ref<LevelUpDialog>(this), std::move(model));
}

Platform::Task<> LevelUpDialog::ShowSequence(Ref<LevelUpDialog> self, GiftDialogModel model)
{
    self->_collecting = false;
    if (auto* button = self->closeButton.Get())
        button->SetInteractable(true);
    if (auto* panel = self->collectPanel.Get())
        panel->ResetPanel();
    // Kept for `AnimationFinished`, and read before the model is moved into the base show.
    self->_level = model.Level;
    if (auto* label = self->levelLabel.Get())
        label->SetText(std::to_string(model.Level));
    // Not awaited, so the base show does not wait for the panel to finish.
    if (auto* panel = self->collectPanel.Get())
        panel->Show().Forget();
    Platform::Task<> shown = self->GiftDialog::Show(std::move(model));
    co_await shown;
    if (!self)
        co_return;
    if (auto* group = self->showLevel.Get())
    {
        Platform::Task<> tweens = group->RunAllForceTask();
        co_await tweens;
        if (!self)
            co_return;
    }
    for (auto& effect : self->particleSystems)
        if (auto* particles = effect.Get())
            particles->Play();
}

void LevelUpDialog::TryHide()
{
    if (_collecting || !IsShowing())
        return;
    // Set before anything waits, so a tap on close during the collect tweens returns at the check
    // above.
    _collecting = true;
    if (auto* button = closeButton.Get())
        button->SetInteractable(false);
    HideAll(Ref<LevelUpDialog>(this)).Forget();
}

Platform::Task<> LevelUpDialog::HideAll(Ref<LevelUpDialog> self)
{
    if (self->_vibrationService)
        self->_vibrationService->LightTouch();
    if (auto* group = self->collectTween.Get())
    {
        Platform::Task<> tweens = group->RunAllForceTask();
        co_await tweens;
        if (!self)
            co_return;
    }
    Platform::Task<> collected = self->CollectRewards();
    co_await collected;
    if (self)
        self->Hide();
}

void LevelUpDialog::Hide()
{
    // A second call during the fade would otherwise start the fade and the hide tweens again.
    if (!IsShowing() || Hiding())
        return;
    SetHiding(true);
    FadeOut();
    if (auto* group = hideLevel.Get())
        group->RunAllForce();
    for (auto& effect : particleSystems)
        if (auto* particles = effect.Get())
            particles->Stop(true);
}

void LevelUpDialog::AnimationFinished()
{
    // The base step goes first, so this dialog is finished before the queue changes.
    GiftDialog::AnimationFinished();
    _levelUpService->RemoveClaimedReward(_level);
}

} // namespace Drapo::PresentationLayer::Views::Levels
