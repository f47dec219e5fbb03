#pragma once

#include "Api/Popups/PopupBlockerModel.h"
#include "Api/Popups/PopupCallback.h"
#include "Api/Popups/PopupModel.h"
#include "Api/Popups/PopupSettings.h"

#include <memory>

namespace Drapo::Api::Popups
{

// The popup hub: any service raises a notification popup here without knowing the screen that
// shows it. Each show hands the request to the popup layer that listens (IPopupServiceCallbacks)
// and answers the callback that tells how the popup ended; null when no layer listens (nothing is
// shown then). At most one float and one blocking popup are on screen: floats queue, a newer
// blocking popup replaces the one on screen. Main thread only.
class IPopupService
{
public:
    virtual ~IPopupService() = default;

    // The popups' settings (times, indent, colour schemes).
    virtual std::shared_ptr<const PopupSettings> Settings() const = 0;
    // A float popup: slides in from its edge, stays a few seconds and leaves by itself.
    virtual std::shared_ptr<PopupCallback> Show(PopupModel model) = 0;
    // A blocking popup coloured by its model.
    virtual std::shared_ptr<PopupCallback> Show(PopupBlockerModel model) = 0;
    // The blocking notice that stops the game (update and maintenance notices).
    virtual std::shared_ptr<PopupCallback> ShowGameProcessing(PopupBlockerModel model) = 0;
    // The blocking notice of a challenge that ended; its back button closes it.
    virtual std::shared_ptr<PopupCallback> ShowChallengeOver(PopupBlockerModel model) = 0;
    // Drops every queued and shown popup without raising their callbacks (the reboot's clean-up).
    virtual void Reset() = 0;
};

} // namespace Drapo::Api::Popups
