/*
 * Wraps one run of `SyncCommand` in a plain call: `Sync` hands the events to the shared executor
 * and returns nothing, so callers get no stream to watch.
 */
#pragma once

#include "Api/Sync/ISyncService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Sync
{

// `SyncCommand` for callers outside a command chain; one for the run.
class SyncService final : public ISyncService
{
public:
    using Interfaces = Platform::DI::Interfaces<ISyncService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>>;

    explicit SyncService(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor);

    // Takes the events as shared and const; the pointer is moved on into the command.
    void Sync(std::shared_ptr<const Shared::Models::Events::DrapoEvents> events) override;

private:
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
};

} // namespace Drapo::ApplicationLayer::Sync
