#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Screenshot
{

// Binds the pictures taken from a camera or from the screen (`IScreenshotService`).
class ScreenshotInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Screenshot
