#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/LifeCycle/IAppRebootListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bank button's state until it is built: second of the reboot listeners.
class BankButtonStatePlaceholder final : public Placeholder,
    public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::LifeCycle::IAppRebootListener>;

    explicit BankButtonStatePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("BankButtonState", std::move(loggerProvider))
    {
    }

    void OnAppReboot() override { Called("OnAppReboot"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
