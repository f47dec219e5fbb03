/*
 * Adds the reaction to a challenge's end to the base countdown. Awake reads the popup's texts and
 * subscribes to language changes, the end of the challenge and application pauses; OnDestroy drops
 * these subscriptions together. Construct must have run before Awake, which uses the injected
 * services without a check.
 */
#include "Views/ChallengeScreen/Timers/DressUpNotificationTimerView.h"

#include "Api/Popups/PopupBlockerModel.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/Application.h"

#include <utility>

namespace Drapo::Challenges::Timers
{

void DressUpNotificationTimerView::Construct(
    std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotificationService,
    std::shared_ptr<Api::Localization::ILocalization> localization, std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
    std::shared_ptr<Api::Popups::IPopupService> popupService)
{
    _challengeNotificationService = std::move(challengeNotificationService);
    _localization = std::move(localization);
    _router = std::move(router);
    _popupService = std::move(popupService);
}

void DressUpNotificationTimerView::Awake()
{
    ChallengeNotificationTimerView::Awake();
    // Read once up front, so that the popup has its texts even if the language never changes.
    Translate();
    // Each ends in OnDestroy: `this` is alive whenever they run.
    _subscriptions.Add(_localization->LanguageHasChanged().Subscribe(
        [this]
        {
            Translate();
            return Platform::Task<>::CompletedTask();
        }));
    _subscriptions.Add(_challengeNotificationService->CurrentChallengeHasEnded().Subscribe(
        [this](const Platform::Unit&) { OnChallengeHasEnded(); }));
    _subscriptions.Add(Platform::Engine::Application::PauseChanged().Subscribe(
        [this](bool paused)
        {
            // A pause can come between Awake and Start, while there is no presenter yet; it is
            // then ignored.
            if (Presenter)
                Presenter->OnPause(paused);
        }));
}

void DressUpNotificationTimerView::OnDestroy()
{
    // Dropped before the base class is torn down, so that no callback reaches a half-destroyed
    // view.
    _subscriptions.Dispose();
    ChallengeNotificationTimerView::OnDestroy();
}

void DressUpNotificationTimerView::Translate()
{
    _header = _localization->GetLocalization(HeaderKey);
    _description = _localization->GetLocalization(DescriptionKey);
    _buttonText = _localization->GetLocalization(ButtonTextKey);
}

void DressUpNotificationTimerView::OnChallengeHasEnded()
{
    // Uses the texts stored by the last Translate, so the popup follows the latest language
    // change.
    _popupService->ShowChallengeOver(
        Api::Popups::PopupBlockerModel(_header, _description, _buttonText, Api::Popups::PopupBaseModel::PopupColor::Yellow));
    _router->ExitToMenuOnChallengeOver();
}

} // namespace Drapo::Challenges::Timers
