#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Loading/ICriticalErrorDialogs.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the loading-failure dialog until it is built: nothing shows (the boot has logged the failure).
class CriticalErrorDialogsPlaceholder final : public Placeholder,
    public ApplicationLayer::Loading::ICriticalErrorDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Loading::ICriticalErrorDialogs>;

    explicit CriticalErrorDialogsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ICriticalErrorDialogs", std::move(loggerProvider))
    {
    }

    void ShowCriticalErrorDialog(bool) override { Called("ShowCriticalErrorDialog"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
