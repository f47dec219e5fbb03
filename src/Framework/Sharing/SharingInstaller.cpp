/*
 * Binds the share service in the container under the interfaces it lists, as a single instance.
 */
#include "Framework/Sharing/SharingInstaller.h"

#include "Framework/Sharing/SharingServiceService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Sharing
{

void SharingInstaller::InstallBindings()
{
    Container().BindInterfacesTo<SharingServiceService>().AsSingle();
}

} // namespace Framework::Sharing
