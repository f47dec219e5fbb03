/*
 * Turns the server's challenge replies into three published lists. The start-up reply and `Fetch`
 * take the same path: the tutorial entry is checked, `UpdateActual` rebuilds the open and upcoming
 * lists, then `UpdateLooks` rebuilds the completed looks and restarts paging. The subjects hand
 * out the very list objects held here, so paging and the Remove methods edit a list in place and
 * then publish the same pointer again. Until the first reply the held pointers are null, which
 * those methods check first.
 */
#include "Services/ChallengeScreen/ChallengeCardsService.h"

#include "Framework/ApplicationLayer/Constants.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Services/ChallengeScreen/ListExtensions.h"

#include <algorithm>
#include <string>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

namespace
{

using namespace Shared::Models::Rewards;
using Extensions::ListExtensions;
using Responses::ChallengeModel;
using Responses::ChallengeStatus;
using Responses::UserChallengeResponse;
using Tutorial::ITutorialService;

// The text form of the reply in the line after a fetch: its type's full name.
constexpr const char* AllChallengesResponseName =
    "Drapo.Shared.Models.Rewards.Responses.AllChallengesResponse";

// Only counts, for the warnings. The entries themselves are skipped elsewhere: by `SelectByStatus`
// for the open and upcoming lists, by `AppendLooks` for the looks.
size_t WithoutChallenge(const std::vector<UserChallengeResponse>& entries)
{
    return static_cast<size_t>(
        std::ranges::count_if(entries, [](const auto& entry) { return entry.Challenge().IsNull(); }));
}

} // namespace

ChallengeCardsService::ChallengeCardsService(
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformationProvider,
    std::shared_ptr<Shared::IServerChallenges> serverChallenges,
    std::shared_ptr<Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<Platform::ILogger> logger)
    : _deviceInformationProvider(std::move(deviceInformationProvider)),
      _serverChallenges(std::move(serverChallenges)), _tutorialService(std::move(tutorialService)),
      _timeSync(std::move(timeSync)), _logger(std::move(logger))
{
}

ChallengeCardsService::~ChallengeCardsService()
{
    // NOTE: a waiting reload resumes, cancelled, inside this call, while the members are still
    // there; it touches none of them on its way out.
    try
    {
        _lifetime.Cancel();
    }
    catch (...)
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program;
        // it is reported instead.
        Platform::ReportListenerFailure(Platform::DefaultLogger(), std::current_exception(), nullptr);
    }
}

Platform::Rx::Observable<std::shared_ptr<const IChallengeCardsService::ChallengeList>>
ChallengeCardsService::OpenChallenges() const
{
    return _openCardListBehaviour.AsObservable();
}

Platform::Rx::Observable<std::shared_ptr<const IChallengeCardsService::CompletedList>>
ChallengeCardsService::CompletedChallenges() const
{
    return _userCardListBehaviour.AsObservable();
}

Platform::Rx::Observable<std::shared_ptr<const IChallengeCardsService::ChallengeList>>
ChallengeCardsService::UpcomingChallenges() const
{
    return _upcomingCardListBehaviour.AsObservable();
}

void ChallengeCardsService::Initialize(
    const Shared::Models::Users::Responses::InitializationResponse& response)
{
    const AllChallengesResponse& all = response.Challenges.Get();
    UpdateActual(all, ValidateTutorial(all.TutorialChallenge));
    UpdateLooks(all);
}

Platform::Task<> ChallengeCardsService::Fetch()
{
    Requests::AllChallengesRequest request;
    request.LoadTutorial = _tutorialService->Available();
    const ::Framework::Device::DeviceInformation device = _deviceInformationProvider->DeviceInformation();
    request.DeviceType = device.Type();
    request.DeviceTypes = device.Types();
    // A failed or cancelled call leaves by exception here, before any list has changed. After this
    // wait nothing suspends again, so both updates below work from one reply.
    const AllChallengesResponse reply = co_await Platform::WithCancellation(
        _serverChallenges->GetAllChallenges(std::move(request)), _lifetime.Token());
    _logger->Log(LogTag, std::string("GetAllChallenges : return response ") + AllChallengesResponseName);
    UpdateActual(reply, ValidateTutorial(reply.TutorialChallenge));
    UpdateLooks(reply);
}

// Gives nothing when the reply has no tutorial, its look is already submitted, the entry already
// has a result, or it carries no challenge. Only the last case is unexpected and gets a warning.
std::optional<UserChallengeResponse>
ChallengeCardsService::ValidateTutorial(const std::optional<UserChallengeResponse>& tutorial)
{
    const bool submitted = _tutorialService->IsStepCompleted(ITutorialService::Step::TutorialSubmitLook);
    if (!tutorial || submitted)
        return std::nullopt;
    _logger->Log(LogTag, "ValidateTutorial : tutorial flow update");
    if (tutorial->Result())
        return std::nullopt;
    if (tutorial->Challenge().IsNull())
    {
        _logger->LogWarning(LogTag,
                            "ValidateTutorial : the TutorialChallenge carries no challenge and is left out");
        return std::nullopt;
    }
    // Open on the device's own clock from now on: the tutorial is played before any clock check.
    std::optional<UserChallengeResponse> shown = tutorial;
    ChallengeModel& challenge = shown->Challenge().Edit();
    challenge.StartDate = Platform::DateTimeOffset(Platform::Engine::WallClock::Now());
    challenge.CompletionDate = Platform::DateTimeOffset::MaxValue();
    challenge.VotingDate = Platform::DateTimeOffset(Platform::Engine::WallClock::Now());
    return shown;
}

void ChallengeCardsService::UpdateActual(const AllChallengesResponse& all,
                                         const std::optional<UserChallengeResponse>& tutorial)
{
    _logger->Log(LogTag, "UpdateActual : updating challenges flow start");
    const std::vector<UserChallengeResponse>& actual = all.Actual.Get();
    if (const size_t missing = WithoutChallenge(actual))
        _logger->LogWarning(LogTag, "UpdateActual : " + std::to_string(missing) +
                                        " entries of Actual carry no challenge and are left out");

    auto open = std::make_shared<ChallengeList>();
    // Goes in ahead of the others and takes no part in the status selection or the sorts below, so
    // it stays first whatever its level or tag.
    if (tutorial)
        open->push_back(std::make_shared<const ChallengeModel>(tutorial->Challenge().Get()));
    ChallengeList opened;
    // The selection only refers into the reply, which the lists outlive, so each challenge is
    // copied into an object of its own.
    for (const ChallengeModel& challenge :
         ListExtensions::SelectByStatus(actual, ChallengeStatus::Open, ServerNow()))
        opened.push_back(std::make_shared<const ChallengeModel>(challenge));
    // Must run before the level sort, which is stable and so keeps this order within a level. Take
    // A (level 3, not daily, ends first), B (level 3, daily) and C (no level, not daily, ends
    // last): this step gives B, A, C and the next one C, B, A.
    opened = ListExtensions::SortDaily(std::move(opened));
    // Challenges without an unlock level come before every level.
    std::ranges::stable_sort(
        opened, [](const auto& left, const auto& right)
        { return left->UnlocksAtLevel.value_or(-1) < right->UnlocksAtLevel.value_or(-1); });
    open->insert(open->end(), opened.begin(), opened.end());

    auto upcoming = std::make_shared<ChallengeList>();
    for (const ChallengeModel& challenge :
         ListExtensions::SelectByStatus(actual, ChallengeStatus::Upcoming, ServerNow()))
        upcoming->push_back(std::make_shared<const ChallengeModel>(challenge));
    std::ranges::stable_sort(*upcoming, [](const auto& left, const auto& right)
                             { return left->StartDate < right->StartDate; });

    // Both members are replaced before either subject publishes, so a subscriber that calls back
    // into the service during the first `OnNext` already finds two lists from the same reply.
    _upcomingList = std::move(upcoming);
    _openList = std::move(open);
    _upcomingCardListBehaviour.OnNext(_upcomingList);
    _openCardListBehaviour.OnNext(_openList);
}

void ChallengeCardsService::UpdateLooks(const AllChallengesResponse& all)
{
    _logger->Log(LogTag, "UpdateLooks : updating looks flow start");
    // A new list is paged from its start, even if paging of the previous one had reached its end.
    _paginationFinished = false;
    auto looks = std::make_shared<CompletedList>();
    // The order of these three calls is the order of the list. Viewed comes last so that later
    // pages, which are appended, continue it.
    AppendLooks(*looks, all.Unclaimed.Get(), "Unclaimed");
    AppendLooks(*looks, all.WaitingForResults.Get(), "WaitingForResults");
    AppendLooks(*looks, all.Viewed.Get(), "Viewed");
    // Counts what the server sent, not what is shown, because it goes back as the position in the
    // server's list. With 10 viewed entries, one of them without a challenge, 9 are shown and the
    // next request skips 10.
    _skip = static_cast<int>(all.Viewed.Get().size());
    _userList = std::move(looks);
    _userCardListBehaviour.OnNext(_userList);
}

// Publishes nothing itself; the caller does so when its parts are in, so a reload sends one update
// rather than three.
void ChallengeCardsService::AppendLooks(CompletedList& list,
                                        const std::vector<UserChallengeResponse>& entries, const char* name)
{
    if (const size_t missing = WithoutChallenge(entries))
        _logger->LogWarning(LogTag, "UpdateLooks : " + std::to_string(missing) + " entries of " + name +
                                        " carry no challenge and are left out");
    for (const UserChallengeResponse& entry : entries)
        if (!entry.Challenge().IsNull())
            list.push_back(std::make_shared<UserChallengeResponse>(entry));
}

Platform::Task<> ChallengeCardsService::FetchMoreCompletedLooks()
{
    if (!_userList)
    {
        _logger->LogWarning(LogTag, "FetchMoreCompletedLooks : no completed looks yet, nothing to page");
        co_return;
    }
    if (_paginationFinished)
        co_return;
    // Holding the old list through the wait keeps its address from being reused, so the pointer
    // comparison below reliably tells whether a reload replaced it.
    const std::shared_ptr<CompletedList> list = _userList;
    Requests::ViewedChallengesRequest request;
    request.Skip = _skip;
    request.Take = Take;
    const Responses::ViewedChallengesResponse reply =
        co_await _serverChallenges->GetViewedChallenges(std::move(request));
    // A reload while the page was on its way brought lists of its own, paged from their start.
    if (list != _userList)
    {
        _logger->LogWarning(
            LogTag, "FetchMoreCompletedLooks : the looks were reloaded meanwhile, the page is dropped");
        co_return;
    }
    const std::vector<UserChallengeResponse>& viewed = reply.Viewed.Get();
    const int count = static_cast<int>(viewed.size());
    // A short page marks the end. Starting from `_skip` 10, a page of 10 moves it to 20 and paging
    // goes on; a page of 4 then moves it to 24 and stops it. When the total is an exact multiple
    // of `Take`, one more request returns an empty page and ends it.
    if (count < Take)
        _paginationFinished = true;
    _skip += count;
    AppendLooks(*_userList, viewed, "Viewed");
    _userCardListBehaviour.OnNext(_userList);
}

void ChallengeCardsService::RemoveReadyUpcomingChallenge(std::shared_ptr<const ChallengeModel> model)
{
    if (!model || !_openList || !_upcomingList)
    {
        _logger->LogWarning(LogTag,
                            "RemoveReadyUpcomingChallenge : no challenge or no lists yet, nothing moves");
        return;
    }
    // Matches by pointer, so the caller has to pass the object it was handed in the current
    // upcoming list, not a copy.
    std::erase(*_upcomingList, model);
    // Matches by id, because a reload may already have brought the same challenge as open in a
    // different object; without this check it would be listed twice.
    if (std::ranges::none_of(*_openList, [id = model->Id](const auto& open) { return open->Id == id; }))
        _openList->push_back(model);
    _openCardListBehaviour.OnNext(_openList);
    _upcomingCardListBehaviour.OnNext(_upcomingList);
    if (static_cast<int>(_upcomingList->size()) >= Constants::MinUpcomingCount)
        return;
    // Too few upcoming challenges are left, so everything is reloaded. Nobody waits for it: the
    // edited lists are already published, and the reply replaces all three lists later.
    Fetch().Forget();
}

void ChallengeCardsService::RemoveFinishedChallenge(std::shared_ptr<const ChallengeModel> model)
{
    if (!_openList)
    {
        _logger->LogWarning(LogTag, "RemoveFinishedChallenge : no open challenges yet, nothing to remove");
        return;
    }
    // Matches by pointer too. The list holds no null entries, so a null model removes nothing and
    // the list is merely published again.
    std::erase(*_openList, model);
    _openCardListBehaviour.OnNext(_openList);
}

Platform::DateTimeOffset ChallengeCardsService::ServerNow() const
{
    // Statuses are judged by the synchronized time, not directly by the device's clock, which is
    // used only for the tutorial's dates.
    return Platform::DateTimeOffset(_timeSync->TimeUtcNow());
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
