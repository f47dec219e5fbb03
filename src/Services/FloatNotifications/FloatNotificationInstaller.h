#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::FloatNotifications
{

// Binds the two progress-card services, one instance each for the run: `IProgressNotificationService`
// "LevelNotification" to `LevelProgressNotificationService` and "StarsNotification" to
// `StarsProgressNotificationService`.
class FloatNotificationInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::FloatNotifications
