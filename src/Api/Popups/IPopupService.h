#pragma once

#include "Api/Popups/PopupBlockerModel.h"
#include "Api/Popups/PopupCallback.h"
#include "Api/Popups/PopupModel.h"

#include <memory>

namespace Drapo::Api::Popups
{

// The popup hub: raises the notification popups through the one popup view that listens to it.
// Main thread only.
class IPopupService
{
public:
    virtual ~IPopupService() = default;

    // Asks the listening popup view to show a blocking popup and answers how it ends; null when
    // no view listens (nothing is shown then).
    virtual std::shared_ptr<PopupCallback> Show(PopupBlockerModel model) = 0;
    // A float popup, the same way.
    virtual std::shared_ptr<PopupCallback> Show(PopupModel model) = 0;
    // The blocking game-processing popup (update and maintenance notices), the same way.
    virtual std::shared_ptr<PopupCallback> ShowGameProcessing(PopupBlockerModel model) = 0;
    // Tells every popup view to drop what it shows (the reboot's clean-up).
    virtual void Reset() = 0;
};

} // namespace Drapo::Api::Popups
