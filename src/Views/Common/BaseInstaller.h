#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::PresentationLayer::Views
{

// The base of the additive scenes' installers. Installing runs six steps in a fixed order, each
// empty unless a scene fills it: signals declared, views, pools, configurations, services, then
// signals bound. `Start` is called once the scene's objects stand and are injected.
class BaseInstaller : public Platform::DI::Installer
{
public:
    virtual void Start() = 0;

protected:
    void InstallBindings() override
    {
        DeclareSignals();
        InstallViews();
        InstallPools();
        InstallConfigs();
        InstallServices();
        BindSignals();
    }

    virtual void BindSignals() {}
    virtual void DeclareSignals() {}
    virtual void InstallViews() {}
    virtual void InstallPools() {}
    virtual void InstallConfigs() {}
    virtual void InstallServices() {}
};

} // namespace Drapo::PresentationLayer::Views
