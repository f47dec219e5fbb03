/*
 * Binds a single ScreenshotService in the container, reached through the interfaces it declares.
 */
#include "Framework/Screenshot/ScreenshotInstaller.h"

#include "Framework/Screenshot/ScreenshotService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Screenshot
{

void ScreenshotInstaller::InstallBindings()
{
    Container().BindInterfacesTo<ScreenshotService>().AsSingle();
}

} // namespace Framework::Screenshot
