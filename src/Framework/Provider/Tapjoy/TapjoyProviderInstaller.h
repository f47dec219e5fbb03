#pragma once

#include "Framework/Provider/Tapjoy/TapjoySettings.h"
#include "Platform/DI/Installer.h"

namespace Kelbrin::Framework::Provider::Tapjoy
{

// Binds the settings of the run and the offer provider (by its contract), one each for the
// whole run.
class TapjoyProviderInstaller final : public Platform::DI::Installer
{
public:
    explicit TapjoyProviderInstaller(TapjoySettings settings = {}) : _settings(std::move(settings)) {}

protected:
    void InstallBindings() override;

private:
    TapjoySettings _settings;
};

} // namespace Kelbrin::Framework::Provider::Tapjoy
