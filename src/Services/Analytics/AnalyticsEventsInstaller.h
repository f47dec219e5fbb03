#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::ApplicationLayer::Analytics
{

// Binds, each as one instance for the run and in this order: the server sink `CustomAnalytic` as
// its own class, then `GameEventsService`, `TutorialEventsService`, `TutorialProgressEventTracker`
// and `EventParametersService`, each with all its contracts.
class AnalyticsEventsInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::ApplicationLayer::Analytics
