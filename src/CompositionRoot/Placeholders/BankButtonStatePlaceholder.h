#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IBankButtonState.h"
#include "Api/LifeCycle/IAppRebootListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bank button's state until it is built: second of the reboot listeners;
// the bank's buttons are never locked.
class BankButtonStatePlaceholder final : public Placeholder,
    public Api::LifeCycle::IAppRebootListener,
    public Api::Bank::IBankButtonState
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::LifeCycle::IAppRebootListener, Api::Bank::IBankButtonState>;

    explicit BankButtonStatePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("BankButtonState", std::move(loggerProvider))
    {
    }

    void OnAppReboot() override { Called("OnAppReboot"); }
    bool DisableInteract() const override
    {
        Called("DisableInteract");
        return false;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
