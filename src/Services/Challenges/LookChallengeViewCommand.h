#pragma once

#include "Api/Server/IServerChallenges.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Challenges
{

// Marks the challenge of the given id viewed on the server; completes when the server has
// answered (the answer is not read) and fails with the server's failure.
class LookChallengeViewCommand final : public ::Framework::Core::Commands::AsyncCommand<int>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerChallenges>>;

    explicit LookChallengeViewCommand(std::shared_ptr<Shared::IServerChallenges> serverChallenges);

protected:
    Platform::Task<> ExecuteInternal(int challengeId) override;

private:
    std::shared_ptr<Shared::IServerChallenges> _serverChallenges;
};

} // namespace Drapo::ApplicationLayer::Challenges
