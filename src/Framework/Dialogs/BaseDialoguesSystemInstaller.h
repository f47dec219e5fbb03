#pragma once

#include "Platform/DI/Installer.h"
#include "Platform/Engine/Template.h"

namespace Framework::Dialogs
{

// Binds the container's start and teardown hooks to the registry the container holds (resolved,
// not made anew), so the registry is made with the container and cleared at its end.
class BaseDialoguesSystemInstaller : public Platform::DI::Installer
{
public:
    Platform::Engine::Template canvasPrefab;

protected:
    void InstallBindings() override;
};

} // namespace Framework::Dialogs
