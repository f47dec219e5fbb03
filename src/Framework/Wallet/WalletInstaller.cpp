/*
 * Registers the wallet with the container, so everything that asks for IWallet shares one Wallet.
 */
#include "Framework/Wallet/WalletInstaller.h"

#include "Framework/Wallet/IWallet.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Wallet
{

void WalletInstaller::InstallBindings()
{
    Container().Bind<IWallet>().To<Wallet>().AsSingle();
}

} // namespace Framework::Wallet
