/*
 * Turns popup requests from the hub into show and hide calls on the view. Float requests go
 * through a queue and `FloatStep`, which does nothing while the timer's `TimeToNext` is above
 * zero; the timer's end calls it again, and so the queue moves on. Blocking requests go through
 * `BlockingStep`, run once by the request and again by a press. The two meet in the timer: a
 * blocking step pauses it, and the step that finds the blocking queue empty lets it go on.
 */
#include "Presenters/Popup/PopupPresenter.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/TimeSpan.h"

namespace Drapo::PresentationLayer::Presenters::Popup
{

using Api::Popups::CallBackExecutor;
using Api::Popups::PopupBlockerModel;
using Api::Popups::PopupCallback;
using Api::Popups::PopupModel;

PopupPresenter::Timer::~Timer()
{
    EndCountdown();
}

void PopupPresenter::Timer::EndCountdown()
{
    // Moved out first: this may run inside the countdown's own completion.
    auto ending = std::move(_floatScheduler);
    if (ending)
        ending->Dispose();
}

void PopupPresenter::Timer::Run(float seconds)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _saveTime = 0.0f;
    _timeToNext = seconds;
    EndCountdown();
    // `this` is safe in the countdown's actions: the timer owns the countdown, which ends with it.
    _floatScheduler = std::make_unique<::Framework::Core::SchedulerEvent>(
        Platform::TimeSpan::FromSeconds(seconds), [this] { Stop(); },
        [this](std::int64_t)
        {
            // The time counted is read from the countdown's clock, not added up tick by tick, so a
            // late tick loses nothing.
            if (_floatScheduler)
                _saveTime = static_cast<float>((_floatScheduler->TimeUtcNow() - _startedAt).TotalSeconds());
        },
        TickSeconds, nullptr);
    _startedAt = _floatScheduler->TimeUtcNow();
    _floatScheduler->Schedule();
}

void PopupPresenter::Timer::Stop()
{
    // Idle before the listeners run: `FloatStep` is one of them and returns at once while
    // `TimeToNext` is above zero, so the next float would not come.
    _timeToNext = -1.0f;
    EndCountdown();
    if (!_onComplete.Empty())
        _onComplete.Raise([](const std::function<void()>& listener) { listener(); });
}

void PopupPresenter::Timer::Pause()
{
    // With 5 s set and 2 s counted at the last tick, 3 s stay. Clearing `_saveTime` lets a second
    // pause in a row take off nothing, as when one blocking popup replaces another. While the rest
    // is above zero, `FloatStep` still holds the queue back.
    EndCountdown();
    _timeToNext -= _saveTime;
    _saveTime = 0.0f;
}

void PopupPresenter::Timer::Unpause()
{
    // An idle timer stays idle: its −1 fails the test, so the end of a blocking popup starts no
    // countdown when no float is up.
    if (_timeToNext > 0.0f)
        Run(_timeToNext);
}

void PopupPresenter::Timer::Dispose()
{
    EndCountdown();
    _timeToNext = -1.0f;
    _saveTime = 0.0f;
}

PopupPresenter::PopupPresenter(IPopupView* view, std::shared_ptr<Api::Popups::IPopupService> popupService,
                               std::shared_ptr<Api::Popups::IPopupServiceCallbacks> popupServiceCallbacks)
    : BasePresenter(view), _popupService(std::move(popupService)),
      _popupServiceCallbacks(std::move(popupServiceCallbacks))
{
    // The timer is the presenter's own: its listener ends with it.
    _timer->OnComplete([this] { FloatStep(); }).LivesAsLongAsItsSource();
}

void PopupPresenter::OnStart()
{
    auto& hub = *_popupServiceCallbacks;
    hub.ShowBlockerNotification([this](std::shared_ptr<PopupBlockerModel> model)
                                { return ShowBlocking(std::move(model), BlockingKind::Blocker); })
        .AddTo(*this);
    hub.ShowFloatNotification([this](std::shared_ptr<PopupModel> model)
                              { return ShowFloat(std::move(model)); })
        .AddTo(*this);
    hub.ShowGameProcessingNotification(
           [this](std::shared_ptr<PopupBlockerModel> model)
           { return ShowBlocking(std::move(model), BlockingKind::GameProcessing); })
        .AddTo(*this);
    hub.ShowChallengeOverNotification([this](std::shared_ptr<PopupBlockerModel> model)
                                      { return ShowBlocking(std::move(model), BlockingKind::ChallengeOver); })
        .AddTo(*this);
    hub.OnReset([this] { ResetStep(); }).AddTo(*this);
}

void PopupPresenter::OnDestroy()
{
    // A button pressed after the end (the popup leaving with the layer) reaches nothing.
    *_alive = nullptr;
    _timer->Dispose();
    _floatNotification.clear();
    _blockerNotification.clear();
}

std::shared_ptr<PopupCallback> PopupPresenter::ShowFloat(std::shared_ptr<PopupModel> model)
{
    if (!model)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'model')");
    std::shared_ptr<CallBackExecutor> executor;
    auto callback = PopupCallback::GetCallback(executor);
    _floatNotification.emplace_back(std::move(model), std::move(executor));
    // A press on the float ends its time at once; the raiser's own handlers run after this one.
    std::weak_ptr<PopupPresenter*> alive = _alive;
    auto stop = [alive]
    {
        if (auto presenter = alive.lock(); presenter && *presenter)
            (*presenter)->_timer->Stop();
    };
    callback->OnAction(stop).LivesAsLongAsItsSource();
    callback->OnClose(stop).LivesAsLongAsItsSource();
    // Shows the float now if no other has time left; otherwise the entry waits for the timer's
    // end.
    FloatStep();
    return callback;
}

std::shared_ptr<PopupCallback> PopupPresenter::ShowBlocking(std::shared_ptr<PopupBlockerModel> model,
                                                            BlockingKind kind)
{
    if (!model)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'model')");
    std::shared_ptr<CallBackExecutor> executor;
    auto callback = PopupCallback::GetCallback(executor);
    std::weak_ptr<PopupPresenter*> alive = _alive;
    auto step = [alive, kind]
    {
        if (auto presenter = alive.lock(); presenter && *presenter)
            (*presenter)->BlockingStep(kind);
    };
    callback->OnAction(step).LivesAsLongAsItsSource();
    callback->OnClose(step).LivesAsLongAsItsSource();
    _blockerNotification.emplace_back(std::move(model), std::move(executor));
    // This step takes the entry just queued before the callback is returned, so a later press
    // finds the queue empty, hides the popup and resumes the timer.
    BlockingStep(kind);
    return callback;
}

void PopupPresenter::FloatStep()
{
    if (_timer->TimeToNext() > 0.0f)
        return;
    View->HideFloat();
    if (_floatNotification.empty())
        return;
    // Chosen while the float about to show is still in the queue.
    const auto& settings = *_popupService->Settings();
    // For example, a float raised alone counts 1 and gets the maximum. If two more arrive
    // meanwhile, the next one counts 2 and gets the minimum, and the last counts 1 and gets the
    // maximum again.
    _timer->Run(_floatNotification.size() < 2 ? settings.MaxFloatPopupTime : settings.MinFloatPopupTime);
    auto [model, executor] = std::move(_floatNotification.front());
    _floatNotification.pop_front();
    View->ShowWithCallback(std::move(model), std::move(executor));
}

void PopupPresenter::BlockingStep(BlockingKind kind)
{
    _timer->Pause();
    View->HideBlocker();
    if (_blockerNotification.empty())
    {
        _timer->Unpause();
        return;
    }
    auto [model, executor] = std::move(_blockerNotification.front());
    _blockerNotification.pop_front();
    switch (kind)
    {
    case BlockingKind::Blocker:
        View->ShowWithCallback(std::move(model), std::move(executor));
        break;
    case BlockingKind::GameProcessing:
        View->ShowProcessingWithCallback(std::move(model), std::move(executor));
        break;
    case BlockingKind::ChallengeOver:
        View->ShowChallengeOverWithCallback(std::move(model), std::move(executor));
        break;
    }
}

void PopupPresenter::ResetStep()
{
    // The queues are emptied and the timer is ended by `Dispose`, not `Stop`: `Stop` raises
    // `OnComplete`, which would run `FloatStep` in the middle of the reset.
    _floatNotification.clear();
    _blockerNotification.clear();
    _timer->Dispose();
    View->HideBlocker();
    View->HideFloat();
}

} // namespace Drapo::PresentationLayer::Presenters::Popup
