#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::LifeCycle
{

// Binds the LifeCycleContext: a new component on a new object "LifeCycleContext", made eagerly
// when the container starts (with the quit, reboot and focus listeners bound by then, in binding
// order), and the reboot's IRebootObserver as that same component. The scene tree owns the
// component; the container holds it without ownership.
class LifeCycleBindingsInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

// Binds IGameReloadService to GameReloadService, one for the run.
class GameReloadInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::LifeCycle
