#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the web-offer marketplace's life cycle until it is built: first of the focus and reboot listeners and of the start-up command listeners, doing nothing in each.
class MarketplaceLifeCyclePlaceholder final : public Placeholder,
    public ApplicationLayer::API::IInitServicesCommandListener,
    public Api::LifeCycle::IAppFocusListener,
    public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::API::IInitServicesCommandListener, Api::LifeCycle::IAppFocusListener, Api::LifeCycle::IAppRebootListener>;

    explicit MarketplaceLifeCyclePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ZUDAMarketplaceLifeCycle", std::move(loggerProvider))
    {
    }

    void Initialize() override { Called("Initialize"); }
    void OnFocusChanged(bool) override { Called("OnFocusChanged"); }
    void OnAppReboot() override { Called("OnAppReboot"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
