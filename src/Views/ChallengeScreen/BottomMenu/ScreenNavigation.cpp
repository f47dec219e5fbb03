/*
 * Turns each navigation call into one command run through the shared executor and returns without
 * waiting for its result; no state is kept here, so calling a method twice issues its command
 * twice.
 */
#include "Views/ChallengeScreen/BottomMenu/ScreenNavigation.h"

#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationCommands/NavigationCommands.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

void ScreenNavigation::ToVoting()
{
    Platform::Rx::ToTask(_commandExecutor->Execute<NavigationCommands::ToVotingCommand>()).Forget();
}

void ScreenNavigation::CloseVoting()
{
    Platform::Rx::ToTask(_commandExecutor->Execute<NavigationCommands::CloseVotingCommand>()).Forget();
}

void ScreenNavigation::CloseStarPass()
{
    Platform::Rx::ToTask(_commandExecutor->Execute<NavigationCommands::CloseStarPassCommand>()).Forget();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
