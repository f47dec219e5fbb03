#pragma once

// In the views' library beside the commands its switches run (the namespace is the presenters').

#include "Api/Navigation/INavigationService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Rx/Subject.h"

#include <functional>
#include <list>
#include <map>
#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

// The bottom menu's state machine: a request starts the hide command of the current state and
// the show command of the target (started, never awaited, their outcome not observed); only a
// confirmation moves the history, which starts at [Home], is never cleared and keeps at most
// 1001 entries. An armed back makes the next confirmation of the previous state drop the last
// entry instead; ordinary confirmations leave it armed. Main thread only.
class NavigationService final : public Api::Navigation::INavigationService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Navigation::INavigationService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>>;

    static constexpr std::size_t HistoryCapacity = 1000;

    explicit NavigationService(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor);

    Api::Navigation::NavigationState CurrentState() const override;
    Api::Navigation::NavigationState PreviousState() const override;
    void ExecuteStateChange(Api::Navigation::NavigationState state) override;
    void ConfirmChange(Api::Navigation::NavigationState state) override;
    void RequestBack() override;
    Platform::Rx::Observable<Api::Navigation::NavigationStateChange> StateChanged() const override
    {
        return _stateChanged.AsObservable();
    }

    // The history, oldest first.
    const std::list<Api::Navigation::NavigationState>& History() const { return _stateHistory; }

private:
    void ConfirmBack();

    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::list<Api::Navigation::NavigationState> _stateHistory{Api::Navigation::NavigationState::Home};
    std::map<Api::Navigation::NavigationState, std::function<void()>> _showActionMap;
    std::map<Api::Navigation::NavigationState, std::function<void()>> _hideActionMap;
    bool _isWaitingForBack = false;
    Platform::Rx::Subject<Api::Navigation::NavigationStateChange> _stateChanged;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
