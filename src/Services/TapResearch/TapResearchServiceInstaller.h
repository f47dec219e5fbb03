#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationCore::Service::TapResearch
{

// Binds `TapResearchModel` and `TapResearchService`, each by its contracts and by its own type,
// one each for the whole run.
class TapResearchServiceInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationCore::Service::TapResearch
