#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Sharing
{

// Binds the share sheet (`ISharingService`).
class SharingInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Sharing
