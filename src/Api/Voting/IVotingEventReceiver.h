#pragma once

#include "Platform/Core/Disposable.h"

#include <functional>

namespace Drapo::ApplicationLayer::Voting
{

// The hook for reactions to the voting screen's opening; the handler runs on every open until its
// handle is disposed. Main thread only.
class IVotingEventReceiver
{
public:
    virtual ~IVotingEventReceiver() = default;

    [[nodiscard]] virtual Platform::Disposable OnVoteScreenOpen(std::function<void()> handler) = 0;
};

} // namespace Drapo::ApplicationLayer::Voting
