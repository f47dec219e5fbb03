#pragma once

// The popup layer's logic: it listens to the popup hub for the whole run, queues the float
// requests and shows them one at a time, hands each blocking request straight to the one blocking
// slot, and times the floats.
//
// Floats: the time of each is chosen when it is shown, `MaxFloatPopupTime` when no other float
// waits behind it then, else `MinFloatPopupTime`; a press of either of its buttons ends its time
// at once; when it leaves the next one shows at once. A float that leaves by its time raises
// nothing. Blocking popups (blocker, game-processing, challenge-over share the slot): a request
// pauses the float's countdown (the float stays on screen) and replaces the popup on screen, whose
// callback is then never raised; a press on the popup hides it and resumes the countdown with the
// time it still had. A reset empties both, stops the countdown and raises nothing.
//
// Order on a press: the presenter's own handler first (it subscribes before the raiser gets the
// callback), then the raiser's. Main thread only; the countdown ticks every 0.1 s on the device's
// clock.

#include "Api/Popups/CallBackExecutor.h"
#include "Api/Popups/IPopupService.h"
#include "Api/Popups/IPopupServiceCallbacks.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Popup/IPopupView.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Popup
{

class PopupPresenter final : public ::Framework::Core::Presenters::BasePresenter<IPopupView>
{
public:
    // The countdown of the float on screen. `TimeToNext` is the time the float still has when the
    // countdown (re)started, −1 when idle; `SaveTime` how long the running countdown has counted,
    // as of its last tick.
    class Timer
    {
    public:
        static constexpr float TickSeconds = 0.1f;

        Timer() = default;
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer();

        bool IsWork() const { return _timeToNext > 0.0f; }
        float TimeToNext() const { return _timeToNext; }
        float SaveTime() const { return _saveTime; }

        // Starts a countdown of `seconds` (any running one ends); at its end, `Stop`.
        void Run(float seconds);
        // Ends the countdown and raises `OnComplete`.
        void Stop();
        // Holds the countdown: the time counted so far is taken off `TimeToNext`.
        void Pause();
        // Runs the countdown again with the time left, if any.
        void Unpause();
        // Ends the countdown and goes idle without raising anything.
        void Dispose();

        [[nodiscard]] Platform::Disposable OnComplete(std::function<void()> listener)
        {
            return _onComplete.Add(std::move(listener));
        }

    private:
        void EndCountdown();

        std::unique_ptr<::Framework::Core::SchedulerEvent> _floatScheduler;
        float _timeToNext = -1.0f;
        float _saveTime = 0.0f;
        Platform::DateTime _startedAt;
        Platform::ListenerList<std::function<void()>> _onComplete;
    };

    using Inject = Platform::DI::Constructor<IPopupView*, std::shared_ptr<Api::Popups::IPopupService>,
                                             std::shared_ptr<Api::Popups::IPopupServiceCallbacks>>;

    PopupPresenter(IPopupView* view, std::shared_ptr<Api::Popups::IPopupService> popupService,
                   std::shared_ptr<Api::Popups::IPopupServiceCallbacks> popupServiceCallbacks);

    void OnStart() override;
    void OnDestroy() override;

    const Timer& FloatTimer() const { return *_timer; }
    std::size_t QueuedFloats() const { return _floatNotification.size(); }

private:
    enum class BlockingKind
    {
        Blocker,
        GameProcessing,
        ChallengeOver,
    };
    template <typename TModel>
    using Entry = std::pair<std::shared_ptr<TModel>, std::shared_ptr<Api::Popups::CallBackExecutor>>;

    std::shared_ptr<Api::Popups::PopupCallback> ShowFloat(std::shared_ptr<Api::Popups::PopupModel> model);
    std::shared_ptr<Api::Popups::PopupCallback>
    ShowBlocking(std::shared_ptr<Api::Popups::PopupBlockerModel> model, BlockingKind kind);
    void FloatStep();
    void BlockingStep(BlockingKind kind);
    void ResetStep();

    std::shared_ptr<Api::Popups::IPopupService> _popupService;
    std::shared_ptr<Api::Popups::IPopupServiceCallbacks> _popupServiceCallbacks;
    std::deque<Entry<Api::Popups::PopupModel>> _floatNotification;
    std::deque<Entry<Api::Popups::PopupBlockerModel>> _blockerNotification;
    std::unique_ptr<Timer> _timer = std::make_unique<Timer>();
    // The callbacks' handlers may outlive the presenter (the executor and the raiser keep them):
    // they reach it only through this weak handle, emptied at its end.
    std::shared_ptr<PopupPresenter*> _alive = std::make_shared<PopupPresenter*>(this);
};

} // namespace Drapo::PresentationLayer::Presenters::Popup
