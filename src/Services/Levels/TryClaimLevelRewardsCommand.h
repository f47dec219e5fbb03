#pragma once

#include "Api/Server/IServerRewards.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/Core/Nullable.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::Levels
{

// Claims the rewards of a level that are not claimed yet, in one request, and yields the
// server's events (empty events, without a request, when nothing is left to claim). A failed
// request is the command's error.
class TryClaimLevelRewardsCommand final
    : public ::Framework::Core::Commands::AsyncCommand<
          Shared::Models::Events::DrapoEvents,
          Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>>>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerRewards>>;

    explicit TryClaimLevelRewardsCommand(std::shared_ptr<Shared::IServerRewards> serverRewards);

protected:
    Platform::Task<Shared::Models::Events::DrapoEvents> ExecuteInternal(
        Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>> rewards) override;

private:
    std::shared_ptr<Shared::IServerRewards> _serverRewards;
};

} // namespace Drapo::ApplicationLayer::Levels
