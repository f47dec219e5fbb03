/*
 * Runs an offer-wall button: Start binds the tap, OnClick records it and starts the OpenOfferWall
 * task, and OnDestroy ends the binding. The services and the presenter are checked before use, so
 * a missing one skips just its own step. Opening the wall needs both the presenter and the screen
 * dialogs.
 */
#include "Views/Bank/TapJoyView.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::PresentationLayer::Views::Bank
{

void TapJoyView::Construct(std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs,
                           std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                           std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService)
{
    _screenDialogs = std::move(screenDialogs);
    _vibrationService = std::move(vibrationService);
    _gameEventsService = std::move(gameEventsService);
}

void TapJoyView::SetActive(bool active)
{
    if (selectButton)
        selectButton->GetGameObject().SetActive(active);
}

void TapJoyView::Initialize()
{
    if (Presenter)
        Presenter->TryToActivateTapjoyButton();
}

void TapJoyView::Start()
{
    BaseViewWithPresenter::Start();
    if (selectButton)
        _click = selectButton->OnClick().AddListener([this] { OnClick(); });
}

void TapJoyView::OnDestroy()
{
    // The listener captures `this`, so it is removed before the base tears down.
    _click.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

void TapJoyView::OnClick()
{
    if (_gameEventsService)
        _gameEventsService->TrackTapjoyClick(place);
    if (_vibrationService)
        _vibrationService->LightTouch();
    if (Presenter && _screenDialogs)
        OpenOfferWall(Presenter, _screenDialogs).Forget();
}

// Takes shared pointers by value and no `this`, so the task still holds what it needs if the view
// is destroyed while the wall loads.
Platform::Task<> TapJoyView::OpenOfferWall(std::shared_ptr<Presenters::Bank::TapJoyPresenter> presenter,
                                           std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs)
{
    co_await screenDialogs->ShowWaitingLoader();
    try
    {
        co_await presenter->ShowOfferWall();
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The button went before the load ended: the loader still goes.
    }
    // `co_await` is not allowed in a catch block, so the hide stands after it, where a normal end
    // and a cancelled one meet.
    co_await screenDialogs->HideWaitingLoader();
}

} // namespace Drapo::PresentationLayer::Views::Bank
