#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The results flow of one completed look (OpenResultsCommand through the executor), as a task
// that ends with the flow (its failure fails the task).
Platform::Task<> OpenCompletedLookResults(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> executor,
                                          std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse> record);

} // namespace Drapo::Challenges::Cards
