#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::InGamePopup
{

// Binds the popup display and the in-game popup service to their interfaces, one each for the
// run. The registry must hold the popup area's template.
class InGamePopupInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::InGamePopup
