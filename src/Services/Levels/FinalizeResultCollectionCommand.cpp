/*
 * Runs three follow-up commands one after another in a detached coroutine, so the synchronous
 * command returns without waiting for the chain. An exception has no caller left to reach and ends
 * in the log.
 */
#include "Services/Levels/FinalizeResultCollectionCommand.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Services/Levels/LevelUpCommands.h"
#include "Services/RateUs/ShowRateUsOnClaimRewardCommand.h"
#include "Services/Tutorial/OnTutorialRewardCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Levels
{

namespace
{

// The executor and the logger are the run's; the chain holds them until it ends.
Platform::Task<> Finalize(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> executor,
                          std::shared_ptr<Platform::ILogger> logger)
{
    // Carries the exception out of the handler, so the logging runs after the catch block.
    std::exception_ptr failure;
    try
    {
        // An exception from one command skips those after it. This first one completes once the
        // level-up has been raised, not when its reward is claimed.
        co_await executor->Execute<TryShowLevelUpReward>();
        co_await executor->Execute<Tutorial::OnTutorialRewardCommand>();
        co_await executor->Execute<RateUs::ShowRateUsOnClaimRewardCommand>();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Failed to finalize result collection");
}

} // namespace

FinalizeResultCollectionCommand::FinalizeResultCollectionCommand(
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor, std::shared_ptr<Platform::ILogger> logger)
    : _commandExecutor(std::move(commandExecutor)), _logger(std::move(logger))
{
}

void FinalizeResultCollectionCommand::ExecuteInternal()
{
    // The coroutine gets its own shared pointers and not this, so the command may be destroyed
    // while the chain is suspended.
    Finalize(_commandExecutor, _logger).Forget();
}

} // namespace Drapo::ApplicationLayer::Levels
