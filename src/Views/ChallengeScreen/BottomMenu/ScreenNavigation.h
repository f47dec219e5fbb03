#pragma once

#include "Api/Navigation/IScreenNavigation.h"
#include "Framework/Core/Commands/CommandExecutor.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

// The router's way to the voting and season-pass screens: each call executes the navigation
// command (started, never awaited; the command reports its own failures). Main thread only.
class ScreenNavigation final : public Api::Navigation::IScreenNavigation
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Navigation::IScreenNavigation>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>>;

    explicit ScreenNavigation(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor)
        : _commandExecutor(std::move(commandExecutor))
    {
    }

    void ToVoting() override;
    void CloseVoting() override;
    void CloseStarPass() override;

private:
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
