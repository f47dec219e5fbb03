#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Messaging
{

// Binds the token relay's two contracts to one MessagingTokenService, made on first use.
class MessagingTokenInstaller final : public Platform::DI::Installer
{
public:
    void InstallBindings() override;
};

} // namespace Framework::Messaging
