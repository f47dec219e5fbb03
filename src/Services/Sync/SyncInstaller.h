#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::Sync
{

// Binds `ISyncService` to `SyncService`, one instance for the whole run (it needs the command
// executor; the commands it runs are made per execution).
class SyncInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Sync
