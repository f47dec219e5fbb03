/*
 * Registers the sync service with the container, so constructors asking for `ISyncService` share
 * one `SyncService`.
 */
#include "Services/Sync/SyncInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Sync/SyncService.h"

namespace Drapo::ApplicationLayer::Sync
{

void SyncInstaller::InstallBindings()
{
    Container().Bind<ISyncService>().To<SyncService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Sync
