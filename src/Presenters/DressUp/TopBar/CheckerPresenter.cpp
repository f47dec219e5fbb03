/*
 * Two paths run here and do not share a verdict. Evaluation: OnStart, a drawn look or an item
 * update ends in OnLookModelsUpdated, which caches the look, asks the dress code service for its
 * progress and pushes ring, submit state and tutorial waves to the view. Submission: TrySubmit
 * takes the current look afresh, runs its own checks in a fixed order, and either saves and routes
 * onward or sends one hint through Hint, which also handles the refusal report.
 */
#include "Presenters/DressUp/TopBar/CheckerPresenter.h"

#include "Services/DressUp/Look.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

using ApplicationLayer::DressUpServices::Hints::HintMessage;
using ApplicationLayer::DressUpServices::Hints::HintType;
using ApplicationLayer::UserServices::ViewType;
using LookPtr = ::Drapo::DressUpServices::IDressUpService::LookPtr;

CheckerPresenter::CheckerPresenter(
    ICheckerView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService,
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService,
    std::shared_ptr<ApplicationLayer::Routing::IRouter> router, std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
    std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents)
    : BasePresenter(view), _dressUpService(std::move(dressUpService)), _dressCodeService(std::move(dressCodeService)),
      _glamPointsService(std::move(glamPointsService)), _hintService(std::move(hintService)), _router(std::move(router)),
      _gameEvents(std::move(gameEvents)), _selectedChallenge(std::move(selectedChallenge)),
      _tutorialService(std::move(tutorialService)), _vibrationService(std::move(vibrationService)),
      _itemUpdateNotifier(std::move(itemUpdateNotifier)), _tutorialEvents(std::move(tutorialEvents))
{
}

// The first evaluation bypasses UpdateLookReadyStatus, so a look already complete at start sends
// no look-ready tutorial event; a drawn look does.
void CheckerPresenter::OnStart()
{
    // No look prepared yet: nothing to evaluate until the first drawn look.
    if (const auto look = _dressUpService->CurrentLook())
        OnLookModelsUpdated(*look);
    _dressUpService->LookImagesUpdated()
        .Subscribe(
            [this](const LookPtr& look)
            {
                if (look)
                    UpdateLookReadyStatus(*look);
            })
        .AddTo(*this);
    _itemUpdateNotifier->ItemUpdated().Subscribe([this](int itemId) { OnItemUpdated(itemId); }).AddTo(*this);
}

void CheckerPresenter::OnLookModelsUpdated(const Network::Data::Look& look)
{
    // Copied, because OnItemUpdated needs the look again after the caller's reference may be gone.
    _cachedLook = std::make_shared<const Network::Data::Look>(look);
    const float progress = _dressCodeService->CalculateCurrentProgress(look);
    // Exact comparison: a progress of 0.75 draws the ring at 0.75 and gives CanSubmit(false),
    // while 1.0 gives CanSubmit(true).
    _lookCanBeSubmitted = progress == 1.0f;
    View->Progress(progress);
    View->CanSubmit(_lookCanBeSubmitted);
    // Without the tutorial the waves are left as they are, neither enabled nor disabled.
    if (!_tutorialService->Available())
        return;
    if (_lookCanBeSubmitted)
        View->EnableTutorialWaves();
    else
        View->DisableTutorialWaves();
}

void CheckerPresenter::UpdateLookReadyStatus(const Network::Data::Look& look)
{
    OnLookModelsUpdated(look);
    // Sent again for each submittable drawn look; nothing here limits it to the first one.
    if (_lookCanBeSubmitted)
        _tutorialEvents->TrackTutorialLookReadyOk();
}

void CheckerPresenter::OnItemUpdated(int)
{
    // The local shared_ptr keeps the look alive: OnLookModelsUpdated replaces _cachedLook before
    // it calculates progress from the reference passed in. Before the first evaluation the pointer
    // is null and the update is ignored.
    if (const auto look = _cachedLook)
        OnLookModelsUpdated(*look);
}

bool CheckerPresenter::IsFullReadySubmit(const Network::Data::Look& look) const
{
    // A dress with shoes passes, a dress without shoes fails, and a draft in the look fails either
    // way.
    return _dressCodeService->HasShoes(look) && _dressCodeService->HasTopAndBottomOrDress(look) &&
           !_dressCodeService->HasDraft(look);
}

void CheckerPresenter::TrySubmit()
{
    const auto look = _dressUpService->CurrentLook();
    if (!look)
        return;
    // Checked first, so a look that misses the dress code and also lacks shoes gets only the dress
    // code hint, which carries the unmet part.
    if (auto unmet = _dressCodeService->IncompleteDressCode(*look))
    {
        Hint(HintMessage("UI/WrongDressCodeTitle", "UI/WrongDressCodeMessage", HintType::DressUpIssue, ViewType::None,
                         std::move(unmet)));
        return;
    }
    if (!IsFullReadySubmit(*look))
    {
        Hint(HintMessage("UI/IncompleteLookTitle", "UI/IncompleteLookMessage", HintType::DressUpIssue,
                         ViewType::CategorySelect, std::nullopt));
        return;
    }
    if (_glamPointsService->RequirementsFulfilled())
    {
        // The save is requested before the route changes, so the submit screen is not asked for
        // ahead of it.
        _dressUpService->SaveCurrentLook();
        _vibrationService->LightTouch();
        _tutorialEvents->TrackTutorialLookClickOk();
        _router->GoToSubmitScreen();
        return;
    }
    if (_glamPointsService->Renewable())
        Hint(HintMessage("UI/NoGlamPointsTitle", "UI/NoGlamPointsLabel", HintType::NotEnoughGlamPoints,
                         ViewType::Wearing, std::nullopt));
    else
        Hint(HintMessage("UI/CannotGlamTitle", "UI/CannotGlamLabel", HintType::CannotGlamUp, ViewType::CategorySelect,
                         std::nullopt));
}

void CheckerPresenter::Hint(HintMessage message)
{
    _hintService->ShowHint(message);
    // Refusals over glam points or an incomplete look go out as the same WrongDressCode event as a
    // missed dress code.
    TryTrackWrongDressCode();
}

void CheckerPresenter::TryTrackWrongDressCode()
{
    if (_tutorialService->Available())
        return;
    const auto challenge = _selectedChallenge->SelectedChallenge();
    // An id of 0 is reported when no challenge is selected.
    _gameEvents->WrongDressCode(challenge ? challenge->Id : 0);
}

void CheckerPresenter::ProgressFilledCallback()
{
    _vibrationService->NopeVibration();
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
