#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Navigation/INavigationService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the bottom navigation until it is built: a change is confirmed to nobody.
class NavigationServicePlaceholder final : public Placeholder,
    public Api::Navigation::INavigationService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Navigation::INavigationService>;

    explicit NavigationServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("INavigationService", std::move(loggerProvider))
    {
    }

    void ConfirmChange(Api::Navigation::NavigationState) override { Called("ConfirmChange"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
