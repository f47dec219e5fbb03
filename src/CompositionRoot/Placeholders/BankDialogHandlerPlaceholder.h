#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/LifeCycle/IAppRebootListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bank dialog's handler until it is built: last of the reboot listeners.
class BankDialogHandlerPlaceholder final : public Placeholder,
    public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::LifeCycle::IAppRebootListener>;

    explicit BankDialogHandlerPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("BankDialogHandler", std::move(loggerProvider))
    {
    }

    void OnAppReboot() override { Called("OnAppReboot"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
