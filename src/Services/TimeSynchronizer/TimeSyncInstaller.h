#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::TimeSynchronizer
{

// Binds the client's clock as one instance for the whole run.
class TimeSyncInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::TimeSynchronizer
