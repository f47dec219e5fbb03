#pragma once

#include "Api/Client/ServerConnectionEvents.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::Api::WebErrorHandler
{

// The one policy for a failed server operation: nothing shown, an immediate reboot, or the
// blocking offline popup whose only way out reboots the application. The client never repeats a
// failed operation on its own. Main thread only.
class IWebErrorHandle
{
public:
    virtual ~IWebErrorHandle() = default;

    // Raised just before each offline popup is shown.
    virtual Platform::Rx::Observable<Platform::Unit> OnWebError() = 0;
    // Raised when the player leaves the offline popup, just before the reboot.
    virtual Platform::Rx::Observable<Platform::Unit> OnRetry() = 0;

    // The handler of the server connection's `OnError` (subscribed before every Connect): decides
    // what a failed operation leads to.
    virtual void Handle(const Client::ServerConnectionErrorEventArgs& eventArgs) = 0;
    // Shows the offline popup; leaving it reboots the application.
    virtual void ShowReloadPopup() = 0;
};

} // namespace Drapo::Api::WebErrorHandler
