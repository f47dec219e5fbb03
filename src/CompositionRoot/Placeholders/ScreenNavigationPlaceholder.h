#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Navigation/IScreenNavigation.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the voting and season-pass screens' commands until those screens are built: nothing opens.
class ScreenNavigationPlaceholder final : public Placeholder,
                                   public Api::Navigation::IScreenNavigation
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Navigation::IScreenNavigation>;

    explicit ScreenNavigationPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IScreenNavigation", std::move(loggerProvider))
    {
    }

    void ToVoting() override { Called("ToVoting"); }
    void CloseVoting() override { Called("CloseVoting"); }
    void CloseStarPass() override { Called("CloseStarPass"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
