#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IBankCurrencyService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bank's catalogue until the bank is built: nothing to prepare, never loaded.
class BankCurrencyServicePlaceholder final : public Placeholder,
                                   public Api::Bank::IBankCurrencyService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::IBankCurrencyService>;

    explicit BankCurrencyServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IBankCurrencyService", std::move(loggerProvider))
    {
    }

    void Initialize() override { Called("Initialize"); }
    bool IsModelInitialized() const override
    {
        Called("IsModelInitialized");
        return false;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
