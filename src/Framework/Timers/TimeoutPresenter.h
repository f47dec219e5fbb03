#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Timers/ITimeoutView.h"
#include "Framework/Timers/TimeoutModel.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Framework::Timers
{

// The logic of a timeout label: the label stays hidden until `warningMinutes` before the end (a
// one-shot frame timer until then), then shows and ticks each second on the server clock until
// the end, where the model's completion action runs once. A new model replaces the one counted
// down and any reveal still pending. A pause stops everything, the hidden wait included; a resume
// starts again from the server clock's now towards the same end, unless that countdown has
// already ended. Ending the presenter stops the reveal and the countdown. Main thread only.
class TimeoutPresenter final : public Core::Presenters::BasePresenter<ITimeoutView>
{
public:
    static constexpr double MaxSeconds = 1000000.0;

    using Inject = Platform::DI::Constructor<ITimeoutView*, std::shared_ptr<Core::TimeSynchronizer::ITimeSync>>;
    TimeoutPresenter(ITimeoutView* view, std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync);
    ~TimeoutPresenter() override;

    void OnStart() override {}
    void OnDestroy() override;

    void SetModel(const TimeoutModel& model, int32_t warningMinutes);
    // The application's pause (true) or resume (false).
    void OnPause(bool paused);

private:
    void Reveal(const TimeoutModel& model);
    void UpdateModel(const TimeoutModel& model);
    void HandleTick(std::int64_t seconds);
    void Stop();

    std::unique_ptr<Core::SchedulerEvent> _schedulerEvent;
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> _timeSync;
    // The model given last, until its countdown ends.
    std::optional<TimeoutModel> _timeoutModel;
    Platform::Rx::Disposable _timer;
    int32_t _warningMinutes = 0;
};

} // namespace Framework::Timers
