#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Presenters/Advertising/BaseRewardedVideoPresenter.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// The button that waits the placement's pacing after each video: `Active` while a video can be
// asked for, `Inactive` while a video is on screen or the countdown runs (one tick a second with
// the time left), `Disable` while no video can be offered. The countdown's start is stored under
// "RewardedVideoStartTime" + the placement, so that it goes on across leaving the screen and
// restarting the game for every button of the placement; the time left counts on the server's
// clock, the start of a new countdown is the device's clock (a device clock far ahead leaves the
// button `Active`). At most one countdown runs at a time. Main thread only.
class RewardedVideoWithDelayPresenter final : public BaseRewardedVideoPresenter<IRewardedVideoWithDelayView>
{
public:
    static constexpr const char* LogTag = "RewardedVideoWithDelayPresenter";
    static constexpr const char* TimerKeyPrefix = "RewardedVideoStartTime";
    static constexpr double UpdateTimeRate = 1.0;

    using Inject = Platform::DI::Constructor<
        IRewardedVideoWithDelayView*, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider>,
        std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<::Framework::Timers::ITimeConvertorService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>>;

    RewardedVideoWithDelayPresenter(
        IRewardedVideoWithDelayView* view, std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> provider,
        std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
        std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertising,
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync);

    void OnStart() override;
    void OnDestroy() override;

    // Ends the running countdown, if any, for good (the application quits).
    void DisposeCancellationSource();

protected:
    void OnPauseInternal(bool status) override;
    void RewardedVideoChanged(EventType type) override;

private:
    bool Available() const;
    void SetViewState(bool canShow);
    bool TryResumeCountdown();
    void StartCountdown(double timeLeft);
    Platform::Task<> Countdown(double timeLeft, Platform::CancellationToken token);
    void Tick(double seconds);

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertor;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    Platform::CancellationTokenSource _countdownSource;
    bool _hasCountdownSource = false;
    Platform::DateTime _startTime;
    std::string _timerKey;
    float _pacing = 0.0f;
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
