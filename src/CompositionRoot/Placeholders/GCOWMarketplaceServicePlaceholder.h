#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IGCOWMarketplaceService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the web-offer marketplace's boot reminder until the marketplace is built: none is due.
class GCOWMarketplaceServicePlaceholder final : public Placeholder,
                                   public Api::Bank::IGCOWMarketplaceService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::IGCOWMarketplaceService>;

    explicit GCOWMarketplaceServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IGCOWMarketplaceService", std::move(loggerProvider))
    {
    }

    bool ShouldShowOnBoot() override
    {
        Called("ShouldShowOnBoot");
        return false;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
