/*
 * Runs the command that opens a look's results and turns its observable into a task, so that
 * callers can await the whole flow.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookResults.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeResult/OpenResultsCommand.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

Platform::Task<> OpenCompletedLookResults(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> executor,
                                          std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse> record)
{
    // Thrown inside the coroutine, so the caller meets it through the task, like a failure of the
    // flow.
    if (!executor)
        throw Platform::InvalidOperationException("The completed looks have no command executor");
    auto flow = Platform::Rx::ToTask(
        executor->Execute<PresentationLayer::Views::ChallengeResult::OpenResultsCommand>(std::move(record)));
    co_await flow;
}

} // namespace Drapo::Challenges::Cards
