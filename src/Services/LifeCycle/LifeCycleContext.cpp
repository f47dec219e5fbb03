/*
 * Turns three notices into calls on lists of listeners. Construct fills the lists, Awake
 * subscribes to the engine's focus and quit events, and the reboot notice arrives as a direct call
 * through IRebootObserver. Each notice walks its own list in the caller's stack.
 */
#include "Services/LifeCycle/LifeCycleContext.h"

#include "Platform/Engine/Application.h"

namespace Drapo::ApplicationLayer::LifeCycle
{

void LifeCycleContext::Construct(std::vector<std::shared_ptr<Api::LifeCycle::IAppQuitListener>> quitListeners,
                                 std::vector<std::shared_ptr<Api::LifeCycle::IAppRebootListener>> rebootListeners,
                                 std::vector<std::shared_ptr<Api::LifeCycle::IAppFocusListener>> applicationFocusListeners)
{
    // Until these moves have run the lists are empty, and a notice reaches nobody.
    _quitListeners = std::move(quitListeners);
    _rebootListeners = std::move(rebootListeners);
    _focusListeners = std::move(applicationFocusListeners);
}

void LifeCycleContext::Awake()
{
    // The handles are this component's and end in its destroy step, so `this` is alive whenever
    // they run.
    Platform::Engine::Application::FocusChanged()
        .Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); })
        .AddTo(*this);
    Platform::Engine::Application::Quitting().Subscribe([this](Platform::Unit) { OnApplicationQuit(); }).AddTo(*this);
}

void LifeCycleContext::OnAppReboot()
{
    // The loop iterates the member vector itself, so a listener must not cause Construct to run
    // again meanwhile: that would invalidate the iterators.
    for (const auto& listener : _rebootListeners)
        listener->OnAppReboot();
}

void LifeCycleContext::OnApplicationFocus(bool hasFocus)
{
    for (const auto& listener : _focusListeners)
        listener->OnFocusChanged(hasFocus);
}

void LifeCycleContext::OnApplicationQuit()
{
    for (const auto& listener : _quitListeners)
        listener->OnAppQuit();
}

} // namespace Drapo::ApplicationLayer::LifeCycle
