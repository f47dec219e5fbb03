#pragma once

namespace Drapo::ApplicationLayer::Voting
{

// Raises the moment the voting screen opens (the command that opens it calls it).
class IVotingEventSender
{
public:
    virtual ~IVotingEventSender() = default;

    virtual void InvokeVoteOpen() = 0;
};

} // namespace Drapo::ApplicationLayer::Voting
