/*
 * Plays the streak dialog for each model the view raises, and again with the last model when the
 * streaks change. Each run cancels the one before it through _dialogSource, refreshes the level
 * and reward, picks a flow and has the view play its steps. A countdown runs beside it on
 * _timerSource and hides the dialog when the streak's time is up. The cached model, level and
 * first-streak flag are shared between runs, so a new run overwrites what the last one left.
 */
#include "Presenters/Streaks/StreaksFlowDialogPresenter.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Streaks
{

using Api::Navigation::NavigationState;
using Api::Rewards::StreaksDialogModel;

StreaksFlowDialogPresenter::StreaksFlowDialogPresenter(
    IStreaksFlowDialogView* view, std::shared_ptr<Api::Rewards::IStreaksService> streaks,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<Api::Navigation::INavigationService> navigation,
    std::shared_ptr<ApplicationLayer::Sync::ISyncService> sync, std::shared_ptr<Shared::IServerRewards> serverRewards,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<Api::Rewards::IRepairStreakService> repair,
    std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _streaks(std::move(streaks)), _localization(std::move(localization)),
      _navigation(std::move(navigation)), _sync(std::move(sync)), _serverRewards(std::move(serverRewards)),
      _gameEvents(std::move(gameEvents)), _repair(std::move(repair)), _featureFlags(std::move(featureFlags)),
      _logger(std::move(logger))
{
}

StreaksFlowDialogPresenter::~StreaksFlowDialogPresenter()
{
    _modelSubscription.Dispose();
    _languageSubscription.Dispose();
    _streaksSubscription.Dispose();
    _dialogSource.Dispose();
    _timerSource.Dispose();
}

// Stops whatever runs on the source's token and leaves a live source in its place, so code that
// resumes during the cancel and asks for a token gets one that has not ended.
void StreaksFlowDialogPresenter::Replace(Platform::CancellationTokenSource& source)
{
    // The old source is cancelled last, on a copy: the work it ends resumes inside this call.
    Platform::CancellationTokenSource old = std::exchange(source, Platform::CancellationTokenSource());
    old.Cancel();
    old.Dispose();
}

void StreaksFlowDialogPresenter::OnStart()
{
    Replace(_dialogSource);
    _started = true;
    // Dropping the earlier subscription first keeps a repeated start from running the dialog twice
    // for one model.
    _modelSubscription.Dispose();
    _modelSubscription = View->ModelUpdated().Subscribe([this](const StreaksDialogModel& model) { RunDialog(model); });
    _languageSubscription.Dispose();
    if (_localization)
        _languageSubscription = _localization->LanguageHasChanged().Subscribe([this] { return UpdateLocalization(); });
    _streaksSubscription.Dispose();
    _streaksSubscription = _streaks->OnStreaksUpdated().Subscribe([this](const Platform::Unit&) { RerunDialog(); });
    _navigation->ConfirmChange(NavigationState::Streak);
}

void StreaksFlowDialogPresenter::OnDestroy()
{
    // Without a start, or on a second call, nothing is undone and Home is not confirmed.
    if (!_started)
        return;
    _started = false;
    _navigation->ConfirmChange(NavigationState::Home);
    _modelSubscription.Dispose();
    _languageSubscription.Dispose();
    _streaksSubscription.Dispose();
    // Replaced rather than only disposed, since it is the cancel that ends a flow still waiting
    // for the player.
    Replace(_dialogSource);
    Replace(_timerSource);
}

void StreaksFlowDialogPresenter::RunDialog(StreaksDialogModel model)
{
    RunFlow(std::move(model)).Forget();
}

void StreaksFlowDialogPresenter::RerunDialog()
{
    // The model is passed by value, so RunFlow can assign _cachedModel while working from its own
    // copy. Before the first model there is nothing to replay.
    if (_cachedModel)
        RunDialog(*_cachedModel);
}

// Gives 0 when there is no streak, so that case never counts as the first level in RunFlow.
int StreaksFlowDialogPresenter::CurrentLevel() const
{
    auto streak = _streaks->LocalUserStreak();
    return streak && streak->CurrentStreak ? streak->CurrentStreak->StreakLevel : 0;
}

Platform::Task<> StreaksFlowDialogPresenter::RunFlow(StreaksDialogModel model)
{
    _cachedModel = model;
    _isFirst = CurrentLevel() == 1;
    // Ends the previous flow before the new token is taken; taking the token first would start
    // this flow on the source being cancelled.
    Replace(_dialogSource);
    const Platform::CancellationToken token = _dialogSource.Token();
    // The countdown has its own source, so the end of this flow does not stop it; the next flow or
    // OnDestroy does.
    StartCountdown();
    const bool newer = _featureFlags && _featureFlags->IsEnabledStreakRepair();
    std::exception_ptr failure;
    try
    {
        co_await Run(Select(std::move(model), newer, token));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Being replaced by a newer run is normal, so a cancellation is logged as plain information
    // and the task completes; other failures are logged as errors and rethrown.
    if (Platform::IsCancellation(failure))
    {
        Framework::Logger::LoggerExtensions::FallbackIfNull(_logger.get())
            .Log(Platform::LogType::Log, LogTag, "streak dialog force canceled");
        co_return;
    }
    Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, failure,
                                                           "error on running streak flow");
    std::rethrow_exception(failure);
}

Platform::Task<> StreaksFlowDialogPresenter::Select(StreaksDialogModel model, bool newer,
                                                    Platform::CancellationToken token)
{
    const int level = CurrentLevel();
    if (newer)
    {
        // Set before UpdateLocalization, which puts this level into the label's text.
        _cachedLevel = level;
        View->UpdateStreakLevel(_cachedLevel);
        View->SetFutureRewards(_repair ? _repair->GetFutureRewards(_cachedLevel)
                                       : std::vector<Api::Rewards::StreakFutureRewardModel>{});
        co_await UpdateLocalization();
    }
    else
    {
        View->UpdateStreakLevel(level);
    }
    // The claim flag is the reverse of StreakUpdated: a model that only shows the streak passes
    // true, one that reports an update passes false.
    UpdateCurrentReward(!model.StreakUpdated);

    auto streak = _streaks->LocalUserStreak();
    const bool noBreakMoment = !streak || !streak->CurrentStreak || !streak->CurrentStreak->WillBeBrokenAt;
    const bool timedOut = _streaks->CurrentStreakTimedOut();
    Flow flow;
    // A streak with no break moment always plays as broken. A timed-out one does too, unless newer
    // and StreakUpdated are both true: with newer off, an updated but timed-out streak gets
    // BrokenShow, while with newer on it goes on to the transitions below.
    if (noBreakMoment || (timedOut && !(newer && model.StreakUpdated)))
    {
        if (newer)
            _gameEvents->TrackBrokenStreakOpen(_cachedLevel, model.StreakOpenPlace);
        flow = Flow::BrokenShow;
    }
    else if (!model.StreakUpdated)
        flow = Flow::SimpleShow;
    else if (_isFirst)
        flow = Flow::FirstTransition;
    else if (IsReward())
        flow = Flow::RewardTransition;
    else
        flow = Flow::SimpleTransition;

    // WithCancellation ends the wait as soon as the token is cancelled, even if the view is still
    // playing. The exception then skips Hide, so a replaced flow does not close the dialog its
    // successor is showing. The player's answer is not used here.
    co_await Run(Platform::WithCancellation(View->RunPart(StreakFlowConstants::FlowParts().at(flow), token), token));
    View->Hide();
}

void StreaksFlowDialogPresenter::StartCountdown()
{
    // Comes before the time check, so an old countdown stops even when no time is left to count.
    Replace(_timerSource);
    const std::optional<Platform::TimeSpan> left = _streaks->CurrentStreakTimeLeft();
    if (!left)
        return;
    Countdown(*left, _timerSource.Token()).Forget();
}

Platform::Task<> StreaksFlowDialogPresenter::Countdown(Platform::TimeSpan left, Platform::CancellationToken token)
{
    bool ended = false;
    try
    {
        co_await Run(Platform::WithCancellation(View->RunTimer(left, token), token));
        ended = true;
    }
    catch (...)
    {
        // Its failure or cancellation ends only the countdown.
    }
    // The token is checked again because the timer may finish just as a newer run replaces it, and
    // hiding then would close the newer dialog.
    if (ended && !token.IsCancellationRequested())
        View->Hide();
}

void StreaksFlowDialogPresenter::UpdateCurrentReward(bool claim)
{
    View->UpdateStreakReward(_streaks->GetRewardForLevel(CurrentLevel()), IsReward(), claim);
}

// Does its work at once and returns a finished task, which suits both the language subscription
// and the await in Select.
Platform::Task<> StreaksFlowDialogPresenter::UpdateLocalization()
{
    if (_localization)
        View->UpdateChallengesLabel(
            _localization->GetLocalizationWithDefaultParams(ChallengesLabelKey, {std::to_string(_cachedLevel)}));
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> StreaksFlowDialogPresenter::CollectReward()
{
    if (!IsReward())
        co_return;
    Shared::Models::Rewards::Requests::ClaimStreakRewardRequest request;
    request.UserChallengeStreakId = *_cachedModel->RewardId;
    // Copied before the await, as a new model may replace _cachedModel while the claim is under
    // way.
    const int challengeId = _cachedModel->ChallengeId;
    // If the claim fails or is cancelled, the exception leaves here and neither the sync nor the
    // tracking runs.
    Shared::Models::Events::DrapoEvents events = co_await Run(_serverRewards->ClaimStreakReward(request));
    _sync->Sync(std::make_shared<const Shared::Models::Events::DrapoEvents>(events));
    _gameEvents->TrackGetStreakReward(events, challengeId);
}

} // namespace Drapo::PresentationLayer::Presenters::Streaks
