#include "Framework/Timers/TimeoutPresenter.h"

#include "Platform/Core/TimeSpan.h"
#include "Platform/Rx/Timers.h"

#include <algorithm>
#include <utility>

namespace Framework::Timers
{

TimeoutPresenter::TimeoutPresenter(ITimeoutView* view, std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync)
    : BasePresenter(view), _timeSync(std::move(timeSync))
{
}

TimeoutPresenter::~TimeoutPresenter()
{
    Stop();
}

void TimeoutPresenter::OnDestroy()
{
    Stop();
}

void TimeoutPresenter::Stop()
{
    std::exchange(_timer, Platform::Rx::Disposable()).Dispose();
    if (auto schedulerEvent = std::move(_schedulerEvent))
        schedulerEvent->Dispose();
}

void TimeoutPresenter::SetModel(const TimeoutModel& model, int32_t warningMinutes)
{
    // A reveal still pending belongs to the model this one replaces.
    std::exchange(_timer, Platform::Rx::Disposable()).Dispose();
    const auto warning = Platform::TimeSpan::FromMinutes(warningMinutes);
    const auto delay = warning == Platform::TimeSpan::Zero() ? Platform::TimeSpan::Zero() : model.TimeSpan() - warning;
    _warningMinutes = warningMinutes;
    // Kept from here, not only once revealed: a pause during the hidden wait starts the wait anew
    // at the resume (the reveal's frame timer stands still in the background).
    _timeoutModel = model;
    if (delay <= Platform::TimeSpan::Zero())
    {
        Reveal(model);
        return;
    }
    TimeoutModel revealed(model.StartTime + delay, model.EndTime, model.OnCompletion);
    // Disposed by the next SetModel, a pause or the presenter's end: `this` is alive when it fires.
    _timer = Platform::Rx::Timer(delay).Subscribe([this, revealed = std::move(revealed)](std::int64_t)
                                                  { Reveal(revealed); });
}

void TimeoutPresenter::Reveal(const TimeoutModel& model)
{
    if (model.TimeSpan() > Platform::TimeSpan::Zero())
        View->ShowTimer();
    UpdateModel(model);
}

void TimeoutPresenter::UpdateModel(const TimeoutModel& model)
{
    _timeoutModel = model;
    if (auto previous = std::move(_schedulerEvent))
        previous->Dispose();
    // The countdown is the presenter's and ends with it: `this` is alive when it ticks or ends.
    // An ended countdown is forgotten first, so a later resume does not run its action again; the
    // action may end the view, so nothing of the presenter is touched after it.
    auto complete = [this, onCompletion = model.OnCompletion]
    {
        _timeoutModel.reset();
        if (onCompletion)
            onCompletion();
    };
    _schedulerEvent = std::make_unique<Core::SchedulerEvent>(
        model.EndTime, model.StartTime, std::move(complete), [this](std::int64_t seconds) { HandleTick(seconds); },
        1.0f, _timeSync);
    _schedulerEvent->Schedule();
}

void TimeoutPresenter::HandleTick(std::int64_t seconds)
{
    View->Tick(seconds < 0 ? 0.0 : std::min(static_cast<double>(seconds), MaxSeconds));
}

void TimeoutPresenter::OnPause(bool paused)
{
    if (!_timeoutModel)
        return;
    if (paused)
    {
        Stop();
        return;
    }
    const TimeoutModel resumed(_timeSync->TimeUtcNow(), _timeoutModel->EndTime, _timeoutModel->OnCompletion);
    SetModel(resumed, _warningMinutes);
}

} // namespace Framework::Timers
