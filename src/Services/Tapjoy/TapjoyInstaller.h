#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationCore::Service::Tapjoy
{

// Binds `TapjoyModel` and `TapjoyService`, each by its contracts and by its own type, one each for
// the whole run.
class TapjoyInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationCore::Service::Tapjoy
