#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IAdvertisingService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the rewarded video until the ads are built: nothing starts and no credit is held.
class AdvertisingServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::Bank::IAdvertisingService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Bank::IAdvertisingService>;

    explicit AdvertisingServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IAdvertisingService", std::move(loggerProvider))
    {
    }

    void Initialize(const std::string&) override { Called("Initialize"); }
    // No credit to exchange.
    int GetCurrency() const override
    {
        Called("GetCurrency");
        return -1;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
