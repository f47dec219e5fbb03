/*
 * Answers the in-app purchase query with a default-built model, after noting the call through the
 * Placeholder base.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IIapService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the store's purchases until they are built: no product.
class IapServicePlaceholder final : public Placeholder,
    public ApplicationLayer::Bank::IIapService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Bank::IIapService>;

    explicit IapServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IIapService", std::move(loggerProvider))
    {
    }

    ApplicationLayer::Bank::IapModel GetAppPurchases() const override
    {
        Called("GetAppPurchases");
        // The empty braces build a default IapModel, so the caller gets a value it can read at
        // once instead of a null or an exception.
        return {};
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
