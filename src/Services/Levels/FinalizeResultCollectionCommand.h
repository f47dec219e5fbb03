#pragma once

#include "Framework/Core/Commands/Command.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Levels
{

// The end of a challenge-results collection: shows the pending level-up, then completes the
// tutorial's rewards step, then lets the rate-us prompt count the claim, each once the one
// before has completed. The chain is started and not awaited; a failure anywhere in it is logged
// as an error with "Failed to finalize result collection".
class FinalizeResultCollectionCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Platform::ILogger>>;

    FinalizeResultCollectionCommand(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                    std::shared_ptr<Platform::ILogger> logger);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::Levels
