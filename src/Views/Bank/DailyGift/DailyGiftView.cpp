/*
 * Puts the button into its claim or counter look and passes taps, focus changes and enablings on
 * to the presenter. Control comes back through the `IDailyGiftView` methods, with which the
 * presenter picks the look, updates the time and opens the reward dialog. Parts are looked up at
 * each use, and one that is missing is skipped.
 */
#include "Views/Bank/DailyGift/DailyGiftView.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"

#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
{

namespace
{

void Show(const Platform::Engine::Ref<Platform::Engine::Label>& label, bool shown)
{
    if (auto* text = label.Get())
        text->GetGameObject().SetActive(shown);
}

} // namespace

void DailyGiftView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem)
{
    _dialoguesSystem = std::move(dialoguesSystem);
}

void DailyGiftView::Start()
{
    BaseViewWithPresenter::Start();
    // Both are the view's own and end in its destroy step, before the presenter.
    if (auto* tap = button.Get())
        _click = tap->OnClick().AddListener(
            [this]
            {
                if (Presenter)
                    Presenter->OnDailyGiftClick();
            });
    _focus = Platform::Engine::Application::FocusChanged().Subscribe(
        [this](const bool& hasFocus)
        {
            if (Presenter)
                Presenter->OnFocusChanged(hasFocus);
        });
}

void DailyGiftView::OnEnable()
{
    // The first enabling finds no presenter, since that is built only in the start step.
    if (Presenter)
        Presenter->OnViewEnabled();
}

void DailyGiftView::OnDestroy()
{
    // Both callbacks hold a bare `this`, and the focus event belongs to the application and
    // outlives the view, so they must be cut off here.
    _click.Dispose();
    _focus.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

void DailyGiftView::SetClaimViewState()
{
    // Taps get through in this look only; the counter look turns them off.
    if (auto* tap = button.Get())
        tap->SetInteractable(true);
    Show(claimLabel, true);
    Show(readyLabel, true);
    Show(counterLabel, false);
    Show(timerLabel, false);
    if (auto* image = buttonImage.Get())
        image->SetColor(readyColor);
    if (auto* graphic = waves.Get())
        graphic->SetColor(boostedColor);
    if (auto* picture = activationImage.Get())
        picture->Activate();
}

void DailyGiftView::SetCounterViewState()
{
    if (auto* tap = button.Get())
        tap->SetInteractable(false);
    Show(claimLabel, false);
    Show(readyLabel, false);
    Show(counterLabel, true);
    Show(timerLabel, true);
    if (auto* image = buttonImage.Get())
        image->SetColor(countColor);
    if (auto* picture = activationImage.Get())
        picture->Deactivate();
}

// Expects the time already formatted. The parameter has to be updated before the text is read, or
// the label would show the previous time.
void DailyGiftView::Tick(const std::string& formattedTime)
{
    auto* localizer = counterLocalizer.Get();
    auto* label = timerLabel.Get();
    if (localizer == nullptr || label == nullptr)
        return;
    localizer->UpdateParam(formattedTime);
    label->SetText(localizer->Text());
}

void DailyGiftView::ShowDailyRewardDialog(Api::DailyBonus::IDailyBonusService::GiftList rewardModel)
{
    if (!_dialoguesSystem)
        return;
    // The gift list is moved into the dialog call, so it must not be used after this.
    _dialoguesSystem->Show<Gifts::Dialogs::DailyBonusDialog>(std::move(rewardModel)).Forget();
}

} // namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
