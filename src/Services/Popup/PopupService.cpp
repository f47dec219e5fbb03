/*
 * Routes popup requests from raisers to listeners through one event per kind of request. The show
 * methods pass their model to Request, which raises the matching event and returns a listener's
 * callback; the registering methods pass through Listen, which checks the listener and returns the
 * handle of its registration. A request is not queued, so a listener has to be registered before
 * the request is made.
 */
#include "Services/Popup/PopupService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <utility>

namespace Drapo::ApplicationLayer::Popup
{

using Api::Popups::PopupBlockerModel;
using Api::Popups::PopupCallback;
using Api::Popups::PopupModel;

namespace
{

// Calls every listener with the one model; the answer is the last listener's (null for none).
template <typename TEvent, typename TModel>
std::shared_ptr<PopupCallback> Request(const TEvent& event, TModel model)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (event.Empty())
        return nullptr;
    // All listeners of the event get this one object, and it lives on while any of them keeps the
    // pointer.
    auto shared = std::make_shared<TModel>(std::move(model));
    std::shared_ptr<PopupCallback> answer;
    // Each call overwrites the answer: if the first listener returns a callback and the second
    // null, the raiser gets null.
    event.Raise([&](const auto& listener) { answer = listener(shared); });
    return answer;
}

template <typename TEvent, typename TListener> Platform::Disposable Listen(TEvent& event, TListener listener)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // An empty function is refused at registration, so that it cannot fail later in the middle of
    // a request.
    if (!listener)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'listener')");
    return event.Add(std::move(listener));
}

} // namespace

PopupService::PopupService(std::shared_ptr<Api::Popups::PopupSettings> settings)
    : _settings(std::move(settings))
{
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!_settings)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'settings')");
}

// The type of the model picks the Show overload and with it the event: a PopupModel goes to the
// float listeners, a PopupBlockerModel to the blocker listeners.
std::shared_ptr<PopupCallback> PopupService::Show(PopupModel model)
{
    return Request(_showFloatNotification, std::move(model));
}

std::shared_ptr<PopupCallback> PopupService::Show(PopupBlockerModel model)
{
    return Request(_showBlockerNotification, std::move(model));
}

std::shared_ptr<PopupCallback> PopupService::ShowGameProcessing(PopupBlockerModel model)
{
    return Request(_showGameProcessingNotification, std::move(model));
}

std::shared_ptr<PopupCallback> PopupService::ShowChallengeOver(PopupBlockerModel model)
{
    return Request(_showChallengeOverNotification, std::move(model));
}

void PopupService::Reset()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_onReset.Empty())
        _onReset.Raise([](const ResetListener& listener) { listener(); });
}

Platform::Disposable PopupService::ShowFloatNotification(FloatListener listener)
{
    return Listen(_showFloatNotification, std::move(listener));
}

Platform::Disposable PopupService::ShowBlockerNotification(BlockerListener listener)
{
    return Listen(_showBlockerNotification, std::move(listener));
}

Platform::Disposable PopupService::ShowGameProcessingNotification(BlockerListener listener)
{
    return Listen(_showGameProcessingNotification, std::move(listener));
}

Platform::Disposable PopupService::ShowChallengeOverNotification(BlockerListener listener)
{
    return Listen(_showChallengeOverNotification, std::move(listener));
}

Platform::Disposable PopupService::OnReset(ResetListener listener)
{
    return Listen(_onReset, std::move(listener));
}

} // namespace Drapo::ApplicationLayer::Popup
