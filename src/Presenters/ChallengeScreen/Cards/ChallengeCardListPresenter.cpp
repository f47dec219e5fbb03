/*
 * Connects the services' streams to the card view and sends taps and deep links down one path,
 * OnCardClicked. OnStart makes the standing subscriptions, and each link text that arrives adds
 * one more on the open-challenge list; AddTo binds them all to the presenter. A language change
 * runs Fetch first and lets the view take the new names only once that has succeeded.
 */
#include "Presenters/ChallengeScreen/Cards/ChallengeCardListPresenter.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <utility>

namespace Drapo::Challenges::Cards
{

ChallengeCardListPresenter::ChallengeCardListPresenter(
    ICardChallengeListView* view,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
    std::shared_ptr<::Framework::Device::IVibrationService> vibration,
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUps,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
    std::shared_ptr<DressUpServices::ISaveLookService> saveLook, std::shared_ptr<Api::DeepLinks::IDeepLinkService> deepLinks,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _cards(std::move(cards)), _tutorial(std::move(tutorial)), _vibration(std::move(vibration)),
      _levelUps(std::move(levelUps)), _selectedChallenge(std::move(selectedChallenge)), _saveLook(std::move(saveLook)),
      _deepLinks(std::move(deepLinks)), _userProfile(std::move(userProfile)), _tutorialEvents(std::move(tutorialEvents)),
      _localization(std::move(localization)), _gameEvents(std::move(gameEvents)), _logger(std::move(logger))
{
}

void ChallengeCardListPresenter::OnStart()
{
    _logger->Log(LogTag, "Subscribe");
    // Every handler below ends with the presenter, which ends with its view.
    _levelUps->LevelUp().Subscribe([this](const auto&) { View->UpdateAllActive(); }).AddTo(*this);
    _saveLook->Saved().Subscribe([this](int challengeId) { View->UpdateById(challengeId); }).AddTo(*this);
    // The handler hands its task back to the event instead of forgetting it.
    _localization->LanguageHasChanged().Subscribe([this] { return OnLanguageChanged(); }).AddTo(*this);
    // The property gives its value at once, then each new one.
    _deepLinks->OnLinkOpen()
        .Subscribe(
            [this](const std::optional<std::string>& text)
            {
                // An empty value means there is no link, so no watch is added and the optional is
                // not dereferenced.
                if (text)
                    OnLinkOpen(*text);
            })
        .AddTo(*this);
    _cards->OpenChallenges()
        .Subscribe([this](const std::shared_ptr<const ICardChallengeListView::ChallengeList>& list)
                   { View->SpawnOpenChallenges(list); })
        .AddTo(*this);
    // A null list counts as having no upcoming challenges; the background is long only when the
    // list holds at least one entry.
    _cards->UpcomingChallenges()
        .Subscribe([this](const std::shared_ptr<const ICardChallengeListView::ChallengeList>& list)
                   { View->SetBackground(list && !list->empty()); })
        .AddTo(*this);
}

void ChallengeCardListPresenter::OnDestroy()
{
    // Nothing is unsubscribed by hand here: AddTo has tied the subscriptions to the presenter's
    // end.
    _logger->Log(LogTag, "Unsubscribe");
}

void ChallengeCardListPresenter::OnCardClicked(const ChallengePtr& model)
{
    // Sent ahead of the check below, so a tap that opens nothing is tracked too.
    _tutorialEvents->TrackMainScreenTutorialChallengeClick(_tutorial->IsTutorialChallengePanelEnabled());
    // A challenge is being opened or dressed already.
    if (_selectedChallenge->SelectedChallenge())
        return;
    // The general click event is left out while the tutorial service reports itself available; the
    // tutorial event above has gone out either way.
    if (!_tutorial->Available())
        _gameEvents->TrackCardChallengeClick(model->Id);
    View->OpenDialog(model);
    _vibration->LightTouch();
}

// The handler captures the text by copy because the subscription outlives this call, and with it
// the reference passed in.
void ChallengeCardListPresenter::OnLinkOpen(const std::string& text)
{
    // Watches every list from now on: a link opens its challenge each time a list holds it.
    _cards->OpenChallenges()
        .Subscribe(
            [this, text](const std::shared_ptr<const ICardChallengeListView::ChallengeList>& list)
            {
                // With no list loaded the watch simply stays and waits for the next one.
                if (!list)
                    return;
                for (const auto& challenge : *list)
                {
                    // Ids are compared as decimal text: "42" matches challenge 42, while "042"
                    // matches nothing. Null entries are skipped before their id is read.
                    if (!challenge || std::to_string(challenge->Id) != text)
                        continue;
                    // With an unlock level of 5, a player at level 5 passes and one at level 4
                    // does not.
                    if (challenge->UnlocksAtLevel && _userProfile->Level() >= *challenge->UnlocksAtLevel)
                        OnCardClicked(challenge);
                    // The search stops at the first matching id even when the level was too low,
                    // so one list causes at most one tap per link.
                    return;
                }
            })
        .AddTo(*this);
}

Platform::Task<> ChallengeCardListPresenter::Fetch()
{
    // Once the lifetime token is cancelled the await throws OperationCanceledException, which
    // OnLanguageChanged treats as a quiet end.
    Platform::Task<> fetched = Platform::WithCancellation(_cards->Fetch(), LifetimeToken());
    co_await fetched;
}

Platform::Task<> ChallengeCardListPresenter::OnLanguageChanged()
{
    // A failed reload does not fail this task: the exception is kept here, logged after the
    // handlers, and the cards keep their present names.
    std::exception_ptr failure;
    try
    {
        Platform::Task<> fetched = Fetch();
        co_await fetched;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The presenter ended meanwhile.
        co_return;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, failure,
                                                                 "Failed to update localization on Challenge cards");
        co_return;
    }
    // Must come after the reload, since the view takes the names from the latest list and would
    // otherwise pick up the previous ones.
    View->OnLocalizationChanged();
}

} // namespace Drapo::Challenges::Cards
