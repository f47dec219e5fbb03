/*
 * Passes a vote-open call straight to the handlers attached by then; one attached later hears just
 * the next call. Attaching and raising both assert the main thread.
 */
#include "Services/Voting/VotingEventService.h"

#include "Platform/Core/MainThread.h"

#include <utility>

namespace Drapo::ApplicationLayer::Voting
{

void VotingEventService::InvokeVoteOpen()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _onVoteScreenOpen.Raise([](const std::function<void()>& handler) { handler(); });
}

Platform::Disposable VotingEventService::OnVoteScreenOpen(std::function<void()> handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return _onVoteScreenOpen.Add(std::move(handler));
}

} // namespace Drapo::ApplicationLayer::Voting
