#pragma once

#include "Framework/Provider/TapResearch/TapResearchSettings.h"
#include "Platform/DI/Installer.h"

namespace Kelbrin::Framework::Provider::TapResearch
{

// Binds the settings of the run and the survey provider (by its contract), one each for the
// whole run.
class TapResearchProviderInstaller final : public Platform::DI::Installer
{
public:
    explicit TapResearchProviderInstaller(TapResearchSettings settings = {}) : _settings(std::move(settings)) {}

protected:
    void InstallBindings() override;

private:
    TapResearchSettings _settings;
};

} // namespace Kelbrin::Framework::Provider::TapResearch
