#include "Services/Sync/SyncService.h"

#include "Services/Sync/SyncCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Sync
{

SyncService::SyncService(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor)
    : _commandExecutor(std::move(commandExecutor))
{
}

void SyncService::Sync(std::shared_ptr<const Shared::Models::Events::DrapoEvents> events)
{
    // The command's work is done inside Execute; its stream has completed already.
    auto completed = _commandExecutor->Execute<SyncCommand>(std::move(events));
    auto subscription = completed.Subscribe([](const Platform::Unit&) {});
    subscription.Dispose();
}

} // namespace Drapo::ApplicationLayer::Sync
