/*
 * Keeps the dress-code button's text and presence up to date and handles its tap. Look and
 * language changes both lead to UpdateView, which sums the challenge's requirements, shows or
 * hides the button and passes the sum on to SetViewLabel. Nothing is cached between calls:
 * challenge, look and view type are read from their services each time.
 */
#include "Presenters/DressUp/DressCode/DressCodeTotalPresenter.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Services/DressUp/Look.h"

#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
{

using ApplicationLayer::UserServices::ViewType;

DressCodeTotalPresenter::DressCodeTotalPresenter(
    IDressCodeTotal* view, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : BasePresenter(view), _dressUpViewService(std::move(dressUpViewService)),
      _dressCodeService(std::move(dressCodeService)), _dressUpService(std::move(dressUpService)),
      _gameEvents(std::move(gameEvents)), _selectedChallenge(std::move(selectedChallenge)),
      _localization(std::move(localization)), _vibrationService(std::move(vibrationService)),
      _tutorialService(std::move(tutorialService))
{
}

void DressCodeTotalPresenter::OnStart()
{
    UpdateView();
    _dressUpService->LookModelsUpdated()
        .Subscribe([this](const ::Drapo::DressUpServices::IDressUpService::LookPtr&) { UpdateView(); })
        .AddTo(*this);
    // The text is formatted here and not by the view, so a new language needs a full refresh. The
    // handler has nothing to wait for and returns a finished task.
    _localization->LanguageHasChanged()
        .Subscribe(
            [this]
            {
                UpdateView();
                return Platform::Task<>::CompletedTask();
            })
        .AddTo(*this);
}

void DressCodeTotalPresenter::UpdateView()
{
    int total = 0;
    // No challenge, or one without requirements, leaves the sum at 0 and so hides the button.
    // Expected counts of 2 and 1 give 3.
    if (const auto challenge = _selectedChallenge->SelectedChallenge(); challenge && challenge->Requirements)
        for (const auto& requirement : *challenge->Requirements)
            total += requirement.ExpectedCount;
    View->Activate(total > 0);
    SetViewLabel(total);
}

void DressCodeTotalPresenter::SetViewLabel(int requirementsCount)
{
    const auto look = _dressUpService->CurrentLook();
    // Without a look nothing counts as ready, so a sum of 3 is shown with the parameters "0" and
    // "3".
    const int ready = look ? _dressCodeService->GetReadyConditionsCount(*look) : 0;
    View->UpdateLocalization(_localization->GetLocalizationWithDefaultParams(
        ProgressTerm, std::vector<std::string>{std::to_string(ready), std::to_string(requirementsCount)}));
}

void DressCodeTotalPresenter::ShowDressCodes()
{
    _vibrationService->LightTouch();
    // The view type itself serves as the open or closed state, so the tap stays right when
    // something else has changed the view.
    if (_dressUpViewService->GetViewType() == ViewType::DressCode)
    {
        _dressUpViewService->ChangeViewType(ViewType::CategorySelect);
        // Returning here keeps the closing tap out of the analytics; only opening is reported.
        return;
    }
    _dressUpViewService->ChangeViewType(ViewType::DressCode);
    const auto challenge = _selectedChallenge->SelectedChallenge();
    // Id 0 is reported when no challenge is selected.
    _gameEvents->DressCode(challenge ? challenge->Id : 0);
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
