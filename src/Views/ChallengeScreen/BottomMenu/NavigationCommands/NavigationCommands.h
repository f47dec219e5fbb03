#pragma once

// The show and hide commands of the bottom menu's screens, run by the navigation service through
// the command executor (which makes each with its services). The show commands that own their
// whole transition confirm the new state at its end; the others leave the confirmation to the
// screen they open. The full-screen loader these commands show is hidden on every path, also
// when a scene or data load fails. Main thread only.

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Navigation/IBottomMenuService.h"
#include "Api/ChallengeScreen/IScrollService.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Api/Scenes/ICanvasService.h"
#include "Api/User/IUserData.h"
#include "Api/Voting/IVotingEventSender.h"
#include "Api/Voting/IVotingService.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Framework/Core/Commands/Command.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::NavigationCommands
{

using ScrollServicePtr = std::shared_ptr<::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScrollService>;

// Confirms Home and scrolls the challenge list to the top.
class ToHomeCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Navigation::INavigationService>, ScrollServicePtr>;
    ToHomeCommand(std::shared_ptr<Api::Navigation::INavigationService> navigationService, ScrollServicePtr scrollService)
        : _navigationService(std::move(navigationService)), _scrollService(std::move(scrollService))
    {
    }

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    ScrollServicePtr _scrollService;
};

// Loads the voting scene; once it is in: the vote-open notice, the home canvas switched off,
// Voting confirmed. A failed load leaves state and canvas as they were.
class ToVotingCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::DiContainer&, std::shared_ptr<ApplicationLayer::Voting::IVotingEventSender>,
                                             std::shared_ptr<ApplicationLayer::Scenes::ICanvasService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<Api::Navigation::INavigationService>>;
    ToVotingCommand(Platform::DI::DiContainer& container,
                    std::shared_ptr<ApplicationLayer::Voting::IVotingEventSender> votingEventSender,
                    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                    std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                    std::shared_ptr<Api::Navigation::INavigationService> navigationService)
        : _container(&container), _votingEventSender(std::move(votingEventSender)),
          _canvasService(std::move(canvasService)), _gameEventsService(std::move(gameEventsService)),
          _navigationService(std::move(navigationService))
    {
    }

protected:
    void ExecuteInternal() override;

private:
    Platform::DI::DiContainer* _container;
    std::shared_ptr<ApplicationLayer::Voting::IVotingEventSender> _votingEventSender;
    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> _canvasService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
};

// Back from voting: the home canvas on, the votes of a finished batch submitted (a failed
// submission ends the command there), the close tracked, Home confirmed, then the loader over
// the scene's unload and 0.4 s more, and the list scrolled to the top.
class CloseVotingCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Voting::IVotingService>,
                                             std::shared_ptr<ApplicationLayer::Scenes::ICanvasService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Api::Navigation::INavigationService>, ScrollServicePtr,
                                             std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs>>;
    CloseVotingCommand(std::shared_ptr<ApplicationLayer::Voting::IVotingService> votingService,
                       std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                       std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                       std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                       std::shared_ptr<Api::Navigation::INavigationService> navigationService,
                       ScrollServicePtr scrollService, std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs)
        : _votingService(std::move(votingService)), _canvasService(std::move(canvasService)),
          _gameEventsService(std::move(gameEventsService)), _commandExecutor(std::move(commandExecutor)),
          _navigationService(std::move(navigationService)), _scrollService(std::move(scrollService)),
          _screenDialogs(std::move(screenDialogs))
    {
    }

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<ApplicationLayer::Voting::IVotingService> _votingService;
    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> _canvasService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    ScrollServicePtr _scrollService;
    std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> _screenDialogs;
};

// Opens the season pass: every dialog hidden, then the loader over the scene's load and the
// season's data, then the loader hidden; once all that has completed: the home canvas off,
// StarPass confirmed, its badge cleared, the currency bar hidden. A failing link is logged as "To
// Star Pass command failed" and takes the loader away; state, canvas and bar stay. Returns once
// the chain is started.
class ToStarPassCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::DiContainer&, std::shared_ptr<ApplicationLayer::Scenes::ICanvasService>,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService>,
                                             std::shared_ptr<Api::Navigation::INavigationService>,
                                             std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs>>;
    ToStarPassCommand(Platform::DI::DiContainer& container, std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                      std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                      std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                      std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
                      std::shared_ptr<Api::Navigation::INavigationService> navigationService,
                      std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
                      std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs)
        : _container(&container), _canvasService(std::move(canvasService)), _commandExecutor(std::move(commandExecutor)),
          _dialoguesSystem(std::move(dialoguesSystem)), _currencyViewService(std::move(currencyViewService)),
          _navigationService(std::move(navigationService)), _bottomMenuService(std::move(bottomMenuService)),
          _logger(std::move(logger)), _screenDialogs(std::move(screenDialogs))
    {
    }

    static constexpr const char* FailureText = "To Star Pass command failed";

protected:
    void ExecuteInternal() override;

private:
    Platform::DI::DiContainer* _container;
    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> _canvasService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyViewService;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> _bottomMenuService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> _screenDialogs;
};

// Back from the season pass: the home canvas on, Home confirmed, the loader over the scene's
// unload and 0.4 s more (a failure logged as "Close Star Pass command failed" ends the command),
// then the full currency bar and the list at the top.
class CloseStarPassCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Scenes::ICanvasService>,
                                             std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService>,
                                             std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Api::Navigation::INavigationService>, ScrollServicePtr,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs>>;
    CloseStarPassCommand(std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                         std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
                         std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                         std::shared_ptr<Api::Navigation::INavigationService> navigationService,
                         ScrollServicePtr scrollService, std::shared_ptr<Platform::ILogger> logger,
                         std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs)
        : _canvasService(std::move(canvasService)), _currencyViewService(std::move(currencyViewService)),
          _commandExecutor(std::move(commandExecutor)), _navigationService(std::move(navigationService)),
          _scrollService(std::move(scrollService)), _logger(std::move(logger)), _screenDialogs(std::move(screenDialogs))
    {
    }

    static constexpr const char* FailureText = "Close Star Pass command failed";

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> _canvasService;
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyViewService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    ScrollServicePtr _scrollService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> _screenDialogs;
};

// Opens the player's own profile from the menu (the router confirms Profile).
class ToProfileCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Routing::IProfileRouter>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserData>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>>;
    ToProfileCommand(std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> profileRouter,
                     std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                     std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService)
        : _profileRouter(std::move(profileRouter)), _userData(std::move(userData)),
          _gameEventsService(std::move(gameEventsService))
    {
    }

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> _profileRouter;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
};

// Closes the profile screen (the router confirms Home) and scrolls the list to the top.
class CloseProfileCommand final : public ::Framework::Core::Commands::Command<bool>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Routing::IProfileRouter>, ScrollServicePtr>;
    CloseProfileCommand(std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> profileRouter, ScrollServicePtr scrollService)
        : _profileRouter(std::move(profileRouter)), _scrollService(std::move(scrollService))
    {
    }

protected:
    void ExecuteInternal(bool showHistory) override;

private:
    std::shared_ptr<ApplicationLayer::Routing::IProfileRouter> _profileRouter;
    ScrollServicePtr _scrollService;
};

// Shows the streak dialog as opened from the menu (it confirms Streak itself); a failure is
// logged as "Open streaks command failed" and passed on.
class OpenStreaksCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;
    OpenStreaksCommand(std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                       std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                       std::shared_ptr<Platform::ILogger> logger)
        : _gameEventsService(std::move(gameEventsService)), _dialoguesSystem(std::move(dialoguesSystem)),
          _logger(std::move(logger))
    {
    }

    static constexpr const char* FailureText = "Open streaks command failed";

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

// Shows the social feed's dialog (which confirms Feed); a failing show is logged as "Open Social
// command failed" and passed on.
class OpenSocialCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;
    OpenSocialCommand(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                      std::shared_ptr<Platform::ILogger> logger)
        : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
    {
    }

    static constexpr const char* FailureText = "Open Social command failed";

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

// Hides the social feed's dialog (which confirms Home).
class CloseSocialCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Dialogs::DialoguesSystem>>;
    explicit CloseSocialCommand(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem)
        : _dialoguesSystem(std::move(dialoguesSystem))
    {
    }

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::NavigationCommands
