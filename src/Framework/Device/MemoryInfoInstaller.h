/*
 * Gives a container its memory-info binding through the one install hook overridden here.
 */
#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Device
{

// `IMemoryInfoService` → `MobileMemoryInfoService` (single).
class MemoryInfoInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Device
