/*
 * Binds the memory-info interface to its mobile implementation, so code that resolves
 * `IMemoryInfoService` shares one instance.
 */
#include "Framework/Device/MemoryInfoInstaller.h"

#include "Framework/Device/MobileMemoryInfoService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Device
{

void MemoryInfoInstaller::InstallBindings()
{
    Container().Bind<IMemoryInfoService>().To<MobileMemoryInfoService>().AsSingle();
}

} // namespace Framework::Device
