#pragma once

#include "Api/Voting/IVotingEventReceiver.h"
#include "Api/Voting/IVotingEventSender.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"

#include <functional>

namespace Drapo::ApplicationLayer::Voting
{

// Relays the voting screen's opening from the command that opens it to whoever attached a
// handler; with none attached the raise does nothing. A handler that throws is logged and the
// others still run. Main thread only.
class VotingEventService final : public IVotingEventSender, public IVotingEventReceiver
{
public:
    using Interfaces = Platform::DI::Interfaces<IVotingEventSender, IVotingEventReceiver>;
    using Inject = Platform::DI::Constructor<>;

    void InvokeVoteOpen() override;
    [[nodiscard]] Platform::Disposable OnVoteScreenOpen(std::function<void()> handler) override;

private:
    Platform::ListenerList<std::function<void()>> _onVoteScreenOpen;
};

} // namespace Drapo::ApplicationLayer::Voting
