/*
 * Connects the dialog registry to a container. The base installer routes the start and teardown
 * interfaces to whatever `DialoguesSystem` the container holds; the settings installer adds the
 * binding that supplies it, a `SettingsDialoguesSystem`.
 */
#include "Framework/Dialogs/BaseDialoguesSystemInstaller.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/DI/DiContainer.h"

// The two installers share this file: the second is the first plus one binding.

namespace Framework::Dialogs
{

void BaseDialoguesSystemInstaller::InstallBindings()
{
    // Needs a `DialoguesSystem` binding in reach when the lambda runs, which the base installer
    // does not add itself.
    Container()
        .Bind<Platform::DI::IInitializable, Platform::IDisposable>()
        .FromMethod([](Platform::DI::DiContainer& container) { return container.Resolve<DialoguesSystem>(); })
        .AsCached();
}

void SettingsDialogSystemInstaller::InstallBindings()
{
    BaseDialoguesSystemInstaller::InstallBindings();
    // `settings` and the canvas template are captured by copy, so the lambda does not reach back
    // into the installer when it runs later.
    Container()
        .Bind<DialoguesSystem>()
        .FromMethod([settings = settings, canvas = canvasPrefab](Platform::DI::DiContainer& container)
                    { return container.Instantiate<SettingsDialoguesSystem>(settings, canvas); })
        .AsSingle();
}

} // namespace Framework::Dialogs
