#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Messaging
{

// Binds the platform's messaging (Android's, one cached instance) and every contract of the
// game's messaging service to one instance made when the container starts.
class MessagingInstaller final : public Platform::DI::Installer
{
public:
    void InstallBindings() override;
};

} // namespace Framework::Messaging
