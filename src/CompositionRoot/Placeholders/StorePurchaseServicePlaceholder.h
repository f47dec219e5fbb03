#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the phone store's purchases until the bank is built: no pack is granted, as when the
// store refuses.
class StorePurchaseServicePlaceholder final : public Placeholder, public ApplicationLayer::Bank::IStorePurchaseService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Bank::IStorePurchaseService>;

    explicit StorePurchaseServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IStorePurchaseService", std::move(loggerProvider))
    {
    }

    Platform::Task<std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>>
    Purchase(ApplicationLayer::Bank::BankPurchaseModel) override
    {
        Called("Purchase");
        return Platform::Task<std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>>::FromResult(nullptr);
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
