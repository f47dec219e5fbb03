#pragma once

#include "Api/Routing/IScreenDialogs.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Routing
{

// The transitions' blocker and waiting loader, over the dialog system's `UIBlocker` and
// `WaitingFullScreenLoader` through the dialog commands (a failing show is logged by the
// command and completes). Main thread only.
class ScreenDialogs final : public ApplicationLayer::Routing::IScreenDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Routing::IScreenDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;

    ScreenDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                  std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<> ShowBlocker() override;
    Platform::Task<> HideBlocker() override;
    Platform::Task<> ShowWaitingLoader() override;
    Platform::Task<> HideWaitingLoader() override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::Routing
