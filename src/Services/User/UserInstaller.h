#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::UserServices
{

// Binds the player's data services, each a single instance for the whole run, in the order the
// initialization fan-out relies on (the container serves its listeners in binding order). The
// two launch-count contracts are cached per binding, so they may be served by two objects that
// share only the stored count.
class UserInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::UserServices
