#pragma once

#include "Platform/DI/Forward.h"

namespace Drapo::CompositionRoot
{

// The root context's own binding extensions: each adds its bindings to the container and hands
// the same container back, so that calls chain. The remote configuration's and the attribution
// bridge's extensions live with their features.
class InstallerExtensions
{
public:
    // The hub client library's services (its transient ones, then its single one), then the
    // library's way back into the run: `ISharedServiceLocator` as a locator over this container.
    static Platform::DI::DiContainer& BindSharedServices(Platform::DI::DiContainer& container);
    // The progress-saving settings (single) and the social accounts (transient).
    static Platform::DI::DiContainer& BindAccountProgress(Platform::DI::DiContainer& container);
    // The three progress popups, each transient.
    static Platform::DI::DiContainer& BindLoadSaveProgressErrors(Platform::DI::DiContainer& container);
    // The tutorial's account-progress listener (single, every contract it has), then the lazy
    // handle through which the reboot reaches it.
    static Platform::DI::DiContainer& BindAccountProgressTutorialListener(Platform::DI::DiContainer& container);
};

// The in-place reboot: `IApplicationReboot` transient over the one coordinator of the run.
class LifetimeInstallerExtensions
{
public:
    static Platform::DI::DiContainer& BindLifetime(Platform::DI::DiContainer& container);
};

} // namespace Drapo::CompositionRoot
