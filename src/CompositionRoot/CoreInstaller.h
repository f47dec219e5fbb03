#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::CompositionRoot
{

// The core of the run, each one instance: the command executor and the presenter builder (bound
// as themselves) and the scene pair, `ISceneLoader` → `SceneLoader`, `ISceneService` →
// `SceneService`.
class CoreInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::CompositionRoot
