/*
 * Binds the shop once, so registrations and purchases reach the same processor list.
 */
#include "Framework/Shop/ShopInstaller.h"

#include "Framework/Shop/RemoteShop.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Shop
{

void ShopInstaller::InstallBindings()
{
    Container().BindInterfacesTo<RemoteShop>().AsSingle();
}

} // namespace Framework::Shop
