/*
 * Binds the two device services: a placeholder token source, and an information provider picked by
 * the platform the engine reports.
 */
#include "Framework/Device/MobileDeviceInstaller.h"

#include "Framework/Device/AndroidDeviceInformationProvider.h"
#include "Framework/Device/NullDeviceTokenProvider.h"
#include "Framework/Device/iOSDeviceInformationProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"

namespace Framework::Device
{

void MobileDeviceInstaller::InstallBindings()
{
    auto& container = Container();
    container.Bind<IDeviceTokenProvider>().To<NullDeviceTokenProvider>().AsSingle();
    // The choice is made once, while bindings are installed, not at each resolve; every platform
    // other than `IPhonePlayer` takes the Android branch.
    if (Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::IPhonePlayer)
        container.Bind<IDeviceInformationProvider>().To<iOSDeviceInformationProvider>().AsCached();
    else
        container.Bind<IDeviceInformationProvider>().To<AndroidDeviceInformationProvider>().AsCached();
}

} // namespace Framework::Device
