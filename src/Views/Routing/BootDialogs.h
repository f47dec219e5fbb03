#pragma once

// The boot's dialogs over the dialog system: the start-up chain's blocker and the dialog of
// levels reached while the player was away. Both get their dialog through the registry (made
// on first use); a failing show is logged as "Failed to show <Type> dialog" and completes, so
// the boot goes on. Main thread only.

#include "Api/Levels/IBulkLevelupDialogs.h"
#include "Api/Loading/IUIBlockerDialogs.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Levels
{
class BulkLevelupDialog;
}

namespace Drapo::PresentationLayer::Views::Routing
{

class UIBlockerDialogs final : public ApplicationLayer::Loading::IUIBlockerDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Loading::IUIBlockerDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;

    UIBlockerDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                     std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<> ShowUIBlocker() override;
    // Hides the blocker when it is showing.
    Platform::Task<> HideUIBlocker() override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

class BulkLevelupDialogs final : public ApplicationLayer::Levels::IBulkLevelupDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Levels::IBulkLevelupDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;

    BulkLevelupDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                       std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<> ShowBulkLevelup() override;
    // The dialog last shown through this object is showing.
    bool IsBulkLevelupShown() const override;
    Platform::Task<> WaitForBulkLevelupClosed() override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    // Shared with a show still running, which may outlive this object.
    std::shared_ptr<Platform::Engine::Ref<Levels::BulkLevelupDialog>> _shown =
        std::make_shared<Platform::Engine::Ref<Levels::BulkLevelupDialog>>();
};

} // namespace Drapo::PresentationLayer::Views::Routing
