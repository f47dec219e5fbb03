/*
 * Moves a button between Disable, Inactive and Active as ads become available and the placement's
 * pacing runs down. SetViewState decides the state: without an ad the button is disabled,
 * otherwise TryResumeCountdown looks for an unfinished wait in the stored start time. A close
 * begins a new wait, and Countdown ticks the view, saves the start and ends in Active. OnStart has
 * to come first, since it sets the storage key and the pacing that the others use.
 */
#include "Presenters/Advertising/RewardedVideoWithDelayPresenter.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/SavedTime.h"

#include <cmath>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

namespace
{

using ::Framework::Advertising::AdvertisingService::PlacementState;

// Any state other than Available gets the second name.
const char* PlacementStateName(PlacementState state)
{
    return state == PlacementState::Available ? "Available" : "Caped";
}

} // namespace

RewardedVideoWithDelayPresenter::RewardedVideoWithDelayPresenter(
    IRewardedVideoWithDelayView* view, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> provider,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertising,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync)
    : BaseRewardedVideoPresenter(view, std::move(provider), std::move(gameEvents), std::move(advertising)),
      _logger(std::move(logger)), _timeConvertor(std::move(timeConvertor)), _timeSync(std::move(timeSync))
{
}

void RewardedVideoWithDelayPresenter::OnStart()
{
    BaseRewardedVideoPresenter::OnStart();
    const std::string& placement = View->PlacementInfo().AdsPlacement();
    // Key and pacing are filled before the first SetViewState below, which reads both through
    // TryResumeCountdown.
    _timerKey = std::string(TimerKeyPrefix) + placement;
    _pacing = AdvertisingProvider->GetPlacementPacing(placement);
    AdvertisingProvider->AvailabilityChanged()
        .Subscribe([this](const bool& available) {
            SetViewState(available && AdvertisingProvider->GetPlacementState(View->PlacementInfo().AdsPlacement()) ==
                                          PlacementState::Available);
        })
        .AddTo(*this);
    SetViewState(Available());
    _logger->Log(Platform::LogType::Log, LogTag,
                 std::string("The reward video availability : ") +
                     (AdvertisingProvider->CanShowAdvertising() ? "True" : "False"));
    _logger->Log(Platform::LogType::Log, LogTag,
                 std::string("The placement state : ") +
                     PlacementStateName(AdvertisingProvider->GetPlacementState(placement)));
}

// The countdown works on this presenter and its view, so it is cancelled here.
void RewardedVideoWithDelayPresenter::OnDestroy()
{
    BaseRewardedVideoPresenter::OnDestroy();
    DisposeCancellationSource();
}

void RewardedVideoWithDelayPresenter::DisposeCancellationSource()
{
    if (!_hasCountdownSource)
        return;
    // The flag is cleared and the member replaced before Cancel runs, so code resumed by it that
    // comes back here returns at the first test.
    _hasCountdownSource = false;
    // On a copy: the countdown it ends resumes inside this call.
    Platform::CancellationTokenSource old = std::exchange(_countdownSource, Platform::CancellationTokenSource());
    old.Cancel();
    old.Dispose();
}

void RewardedVideoWithDelayPresenter::OnPauseInternal(bool status)
{
    // Going to the background ends the ticking, but the stored start stays. With a pacing of 60 s,
    // a pause 20 s after the close and a return 15 s later, the countdown resumes with 25 s left.
    if (status)
        DisposeCancellationSource();
    else
        SetViewState(Available());
}

void RewardedVideoWithDelayPresenter::RewardedVideoChanged(EventType type)
{
    switch (type)
    {
    case EventType::Opened:
        View->ChangeViewState(RewardedVideoStateType::Inactive);
        break;
    case EventType::Closed:
        _startTime = Platform::Engine::WallClock::UtcNow();
        if (!Available())
        {
            // The network is still loading the next video (most close before it has one): the
            // pacing counts from this close all the same, and resumes once a video is there.
            View->ChangeViewState(RewardedVideoStateType::Disable);
            Platform::Engine::PlayerPrefs::SetString(_timerKey, Platform::Text::FormatSavedTime(_startTime));
            break;
        }
        View->ChangeViewState(RewardedVideoStateType::Inactive);
        // Starts with the full pacing instead of going through TryResumeCountdown, because the
        // stored text is not renewed for this close until Countdown writes it.
        StartCountdown(_pacing);
        break;
    case EventType::ShowFailed:
        // No close follows: the button gives its place back, nothing is stored.
        SetViewState(Available());
        break;
    default:
        break;
    }
}

// Two conditions: the provider can show an ad at all, and this placement's own state allows it.
bool RewardedVideoWithDelayPresenter::Available() const
{
    return AdvertisingProvider->CanShowAdvertising() &&
           AdvertisingProvider->GetPlacementState(View->PlacementInfo().AdsPlacement()) == PlacementState::Available;
}

void RewardedVideoWithDelayPresenter::SetViewState(bool canShow)
{
    if (!canShow)
    {
        View->ChangeViewState(RewardedVideoStateType::Disable);
        return;
    }
    // The call does more than test: when it returns true, a countdown has been started.
    View->ChangeViewState(TryResumeCountdown() ? RewardedVideoStateType::Inactive : RewardedVideoStateType::Active);
}

bool RewardedVideoWithDelayPresenter::TryResumeCountdown()
{
    const std::string stored = Platform::Engine::PlayerPrefs::GetString(_timerKey);
    const Platform::DateTime now = _timeSync->TimeUtcNow();
    const std::optional<Platform::DateTime> start = Platform::Text::ParseSavedTime(stored);
    // No readable start is stored, so there is no wait to resume.
    if (!start)
        return false;
    // Kept in the member because Countdown saves _startTime again; a resumed wait thus keeps its
    // original start.
    _startTime = *start;
    const double remaining = _pacing - (now - _startTime).TotalSeconds();
    // With a pacing of 60 s, a start 45 s ago leaves 15 s. One 60 s or more ago has run out, and
    // one 10 s ahead of now would give 70 s and is refused, so a clock set back cannot stretch the
    // wait beyond the pacing.
    if (remaining <= 0.0 || remaining >= _pacing)
        return false;
    StartCountdown(remaining);
    return true;
}

void RewardedVideoWithDelayPresenter::StartCountdown(double timeLeft)
{
    // Ends the running countdown first, so two never tick the same view, and leaves a fresh source
    // for the new token.
    DisposeCancellationSource();
    _hasCountdownSource = true;
    Countdown(timeLeft, _countdownSource.Token()).Forget();
}

Platform::Task<> RewardedVideoWithDelayPresenter::Countdown(double timeLeft, Platform::CancellationToken token)
{
    // The end is a fixed moment and each pass measures the time left against it, so waits that run
    // late do not add up.
    const Platform::DateTime end = _timeSync->TimeUtcNow() + Platform::TimeSpan::FromSeconds(timeLeft);
    Tick(timeLeft);
    Platform::Engine::PlayerPrefs::SetString(_timerKey, Platform::Text::FormatSavedTime(_startTime));
    try
    {
        double remaining = (end - _timeSync->TimeUtcNow()).TotalSeconds();
        // Tick rounds to whole seconds, so 0.5 is already shown as 0 and the loop can stop; 0.6
        // still shows as 1 and waits once more.
        while (remaining > 0.5)
        {
            co_await Run(Platform::Delay(Platform::TimeSpan::FromSeconds(UpdateTimeRate), Platform::DelayType::Unscaled,
                                         token));
            remaining = (end - _timeSync->TimeUtcNow()).TotalSeconds();
            Tick(remaining);
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return; // ends quietly, without reaching Active
    }
    // Covers a cancellation that did not surface as an exception; without it a cancelled countdown
    // would set Active over the state chosen by whoever cancelled it.
    if (token.IsCancellationRequested())
        co_return;
    View->ChangeViewState(RewardedVideoStateType::Active);
}

// With halves going to the even number, 2.5 is shown as 2 and 3.5 as 4.
void RewardedVideoWithDelayPresenter::Tick(double seconds)
{
    // Nearest whole second, halves to the even one (the default rounding mode).
    const double whole = std::nearbyint(seconds);
    View->Tick(_timeConvertor->ConvertTimeForBank(whole, true, true, true, true));
}

} // namespace Drapo::PresentationLayer::Presenters::Advertising
