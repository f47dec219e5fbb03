/*
 * Accepts the call that would start the surveys and does nothing beyond noting it.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/TapResearchService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the surveys until they are built: no provider starts.
class TapResearchServicePlaceholder final : public Placeholder,
                                   public Api::Bank::TapResearchService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::TapResearchService>;

    explicit TapResearchServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("TapResearchService", std::move(loggerProvider))
    {
    }

    // No state is set, so calling it again has the same effect as the first call, and it has no
    // failure to report to the caller.
    void Initialize() override { Called("Initialize"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
