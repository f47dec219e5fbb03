#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::Tutorial
{

// Binds `TutorialModel` (its remote-configuration contract and itself) and `ITutorialService` to
// `TutorialService`, both single instances for the whole run.
class TutorialInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Tutorial
