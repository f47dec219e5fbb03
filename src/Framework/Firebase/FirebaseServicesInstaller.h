#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Firebase
{

// Binds IFirebaseServicesInitializer to FirebaseServicesInitializer, one instance made on first
// use.
class FirebaseServicesInstaller final : public Platform::DI::Installer
{
public:
    void InstallBindings() override;
};

} // namespace Framework::Firebase
