#pragma once

#include "Api/Levels/ILevelDialogs.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Routing
{

// The level-reward transition's level-up dialog, over the dialog system's `LevelUpDialog`
// through the dialog commands. A failing show is logged as "Failed to show LevelUpDialog dialog"
// and completes; the wait ends at the dialog's next hide, at once when it is not showing. Main
// thread only.
class LevelDialogs final : public ApplicationLayer::Levels::ILevelDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Levels::ILevelDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;

    LevelDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                 std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<> ShowLevelUpDialog(Api::Rewards::GiftDialogModel model) override;
    Platform::Task<> WaitLevelUpDialogClose() override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::Routing
