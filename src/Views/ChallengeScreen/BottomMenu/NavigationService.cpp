/*
 * Binds each menu state to the commands that open and close it, and keeps a history of confirmed
 * states whose last entry is the current one. ExecuteStateChange only runs commands and leaves the
 * history as it is, so CurrentState stays the same until ConfirmChange is called. RequestBack
 * merely sets a flag, which ConfirmChange reads to choose between removing the last entry and
 * adding one.
 */
#include "Views/ChallengeScreen/BottomMenu/NavigationService.h"

#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationCommands/NavigationCommands.h"

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

namespace
{

using Api::Navigation::NavigationState;
using ::Framework::Core::Commands::CommandExecutor;
namespace Commands = Views::ChallengeScreen::BottomMenu::NavigationCommands;

// Executes the command (its work starts inside this call) and drops its outcome.
template <typename TCommand, typename... TArgs> std::function<void()> Run(CommandExecutor* executor, TArgs... args)
{
    return [executor, args...] { Platform::Rx::ToTask(executor->Execute<TCommand>(args...)).Forget(); };
}

} // namespace

NavigationService::NavigationService(std::shared_ptr<CommandExecutor> commandExecutor)
    : _commandExecutor(std::move(commandExecutor))
{
    // The stored functions capture this plain pointer; the _commandExecutor member keeps the
    // executor alive for as long as the maps exist.
    CommandExecutor* executor = _commandExecutor.get();
    _showActionMap = {
        {NavigationState::Home, Run<Commands::ToHomeCommand>(executor)},
        {NavigationState::StarPass, Run<Commands::ToStarPassCommand>(executor)},
        {NavigationState::Voting, Run<Commands::ToVotingCommand>(executor)},
        {NavigationState::Streak, Run<Commands::OpenStreaksCommand>(executor)},
        {NavigationState::Profile, Run<Commands::ToProfileCommand>(executor)},
        {NavigationState::Feed, Run<Commands::OpenSocialCommand>(executor)},
    };
    // Home and Streak have no entry here, so leaving them runs no hide command and goes straight
    // to the show lookup.
    _hideActionMap = {
        {NavigationState::StarPass, Run<Commands::CloseStarPassCommand>(executor)},
        {NavigationState::Voting, Run<Commands::CloseVotingCommand>(executor)},
        {NavigationState::Profile, Run<Commands::CloseProfileCommand>(executor, false)},
        {NavigationState::Feed, Run<Commands::CloseSocialCommand>(executor)},
    };
}

NavigationState NavigationService::CurrentState() const
{
    return _stateHistory.empty() ? NavigationState::Home : _stateHistory.back();
}

NavigationState NavigationService::PreviousState() const
{
    return _stateHistory.size() < 2 ? NavigationState::Home : *std::prev(_stateHistory.end(), 2);
}

void NavigationService::ExecuteStateChange(NavigationState state)
{
    const NavigationState from = CurrentState();
    if (state == from)
        return;
    if (auto hide = _hideActionMap.find(from); hide != _hideActionMap.end())
        hide->second();
    if (auto show = _showActionMap.find(state); show != _showActionMap.end())
        show->second();
}

void NavigationService::ConfirmChange(NavigationState state)
{
    if (state == CurrentState())
        return;
    // With [Home, Voting] and a back armed, confirming Home gives [Home]; without the flag it
    // would give [Home, Voting, Home].
    if (_isWaitingForBack && state == PreviousState())
    {
        ConfirmBack();
        return;
    }
    if (_stateHistory.size() > HistoryCapacity)
        _stateHistory.pop_front();
    // Subscribers are notified before the push, so CurrentState still returns the old state inside
    // their handlers.
    _stateChanged.OnNext({CurrentState(), state});
    _stateHistory.push_back(state);
}

void NavigationService::RequestBack()
{
    // With a single entry there is nothing to go back to, so the flag stays unset.
    if (_stateHistory.size() > 1)
        _isWaitingForBack = true;
}

void NavigationService::ConfirmBack()
{
    _isWaitingForBack = false;
    if (_stateHistory.size() < 2)
        return;
    _stateChanged.OnNext({CurrentState(), PreviousState()});
    _stateHistory.pop_back();
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
