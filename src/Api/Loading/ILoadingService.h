#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::Loading
{

// The splash screen's event hub: the boot, the update check and the start-up dialogs tell the
// splash what to do through it. Each call raises its event (nothing happens without
// subscribers). Main thread only.
class ILoadingService
{
public:
    virtual ~ILoadingService() = default;

    virtual Platform::Rx::Observable<Platform::Unit> StartProgress() = 0;
    virtual Platform::Rx::Observable<Platform::Unit> Close() = 0;
    virtual Platform::Rx::Observable<Platform::Unit> StopProgress() = 0;
    virtual Platform::Rx::Observable<Platform::Unit> DisableLoadingStatus() = 0;
    virtual Platform::Rx::Observable<Platform::Unit> EnableLoadingStatus() = 0;

    // Shows the cover and starts the bar.
    virtual void Start() = 0;
    // Hides the cover (the bar ends with its cycle).
    virtual void Hide() = 0;
    // Freezes the bar where it is.
    virtual void Stop() = 0;
    virtual void HideLoadingStatus() = 0;
    virtual void ShowLoadingStatus() = 0;
};

} // namespace Drapo::ApplicationLayer::Loading
