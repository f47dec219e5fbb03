#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Tutorial/IAccountProgressTutorialListener.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the listener that saves tutorial steps to the account until it is built: nothing is sent.
class AccountProgressTutorialListenerPlaceholder final : public Placeholder,
    public Api::Tutorial::IAccountProgressTutorialListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Tutorial::IAccountProgressTutorialListener>;

    explicit AccountProgressTutorialListenerPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IAccountProgressTutorialListener", std::move(loggerProvider))
    {
    }

    void Initialize() override { Called("Initialize"); }
    void Dispose() override { Called("Dispose"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
