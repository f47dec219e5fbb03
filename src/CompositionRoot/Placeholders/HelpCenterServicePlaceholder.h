/*
 * Reports a request for help and finishes at once, whichever contact place it came from.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Support/IHelpCenterService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the help centre until it is built: nothing opens.
class HelpCenterServicePlaceholder final : public Placeholder,
    public Api::Support::IHelpCenterService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Support::IHelpCenterService>;

    explicit HelpCenterServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IHelpCenterService", std::move(loggerProvider))
    {
    }

    Platform::Task<> RequestHelp(Api::Support::ContactPlace) override
    {
        Called("RequestHelp");
        // Returned complete, so awaiting it does not hold the caller up; completion does not mean
        // that a help page was opened.
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
