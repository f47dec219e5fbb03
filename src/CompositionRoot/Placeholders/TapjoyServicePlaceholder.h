#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/TapjoyService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the first offer wall until it is built: no provider starts.
class TapjoyServicePlaceholder final : public Placeholder,
                                   public Api::Bank::TapjoyService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::TapjoyService>;

    explicit TapjoyServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("TapjoyService", std::move(loggerProvider))
    {
    }

    void Initialize() override { Called("Initialize"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
