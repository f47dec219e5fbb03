#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Localization
{

// Binds `GlossoLocalizationService` to every contract it declares (the localization and the
// container's start hook), as one single instance for the run.
class LocalizationInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Localization
