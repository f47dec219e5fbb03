#pragma once

#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/InGamePopup/IPopupDisplayService.h"
#include "Framework/InGamePopup/InGamePopupAreaDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::InGamePopup
{

// The popups' one-at-a-time rule. A request fetches the area from the registry (again after a
// reboot destroyed it), waits until it is free (checked once a frame; the first request to find
// it free takes it), shows it (which marks it taken before anything is awaited), makes the view,
// shows it and waits until the view closes or the area is hidden from outside, then hides the
// area and disposes the view. An error on the way is logged as an exception and the area is
// released all the same (hidden when it is still showing, the view disposed when one was made),
// so a failure never leaves later requests waiting for ever. A reboot's clear ends the open
// request (the area's end counts as hidden) and the waiting ones without showing anything.
class PopupDisplayService final : public IPopupDisplayService,
                                  public std::enable_shared_from_this<PopupDisplayService>
{
public:
    using Interfaces = Platform::DI::Interfaces<IPopupDisplayService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;
    PopupDisplayService(std::shared_ptr<Dialogs::DialoguesSystem> dialoguesSystem,
                        std::shared_ptr<Platform::ILogger> logger);

protected:
    Platform::Task<> ShowPopupCore(ViewFactory makeView) override;

private:
    static Platform::Task<> Run(std::weak_ptr<PopupDisplayService> self, ViewFactory makeView);
    static Platform::Task<> ShowInArea(Platform::Engine::Ref<InGamePopupAreaDialog> area,
                                       ViewFactory makeView, std::shared_ptr<Platform::ILogger> logger);

    std::shared_ptr<Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Engine::Ref<InGamePopupAreaDialog> _dialog;
};

} // namespace Framework::InGamePopup
