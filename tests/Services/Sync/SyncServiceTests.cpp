// The sync service and the shop's installer: a record handed to the service is applied by a
// command made for it at once; one shop answers both of its contracts.

#include "Cache/CatalogueTestSupport.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Shop/IShop.h"
#include "Framework/Shop/ShopInstaller.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/DI/DiContainer.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/UserClothesService.h"
#include "Api/Sync/ISyncService.h"
#include "Services/Sync/SyncInstaller.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Economy/FakeCatalogue.h"
#include "User/UserTestSupport.h"
#include "Services/User/UserProfile.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer;
using namespace Drapo::Shared::Models;

namespace
{

// Checks the wiring, not the order of the deltas: the service, its command and the holders all
// come out of a container, and the effects are read back from the holders themselves.
TEST(SyncServiceTest, AppliesARecordInsideTheCallAndIgnoresNull)
{
    Platform::DI::DiContainer container;
    auto wallet = std::make_shared<Framework::Wallet::Wallet>();
    auto catalogue = std::make_shared<Support::FakeCatalogue>();
    auto clothes = catalogue->AddClothes(1001);
    auto profile = std::make_shared<UserServices::UserProfile>();
    // The cast gives FromInstance a pointer of the contract's type, while the test keeps the
    // concrete one. Both lead to the same wallet, so the amounts checked below are the ones the
    // sync wrote. The catalogue and the profile are bound the same way.
    container.Bind<Framework::Wallet::IWallet>().FromInstance(std::static_pointer_cast<Framework::Wallet::IWallet>(wallet));
    container.Bind<Cache::ICacheService>().FromInstance(std::static_pointer_cast<Cache::ICacheService>(catalogue));
    container.Bind<UserServices::IUserProfile>().FromInstance(std::static_pointer_cast<UserServices::IUserProfile>(profile));
    // Single instances matter for these holders. The clothes service resolved after the sync has
    // to be the one the command wrote to; a new object for each resolve would know nothing of
    // piece 1001.
    container.Bind<UserServices::ISelectedChallengeService>().To<UserServices::SelectedChallengeService>().AsSingle();
    container.Bind<Tutorial::ITutorialService>().To<Support::Fakes::FakeTutorialService>().AsSingle();
    container.Bind<UserServices::IUserHairService>().To<UserServices::UserHairService>().AsSingle();
    container.Bind<UserServices::IUserMakeUpService>().To<UserServices::UserMakeUpService>().AsSingle();
    container.Bind<UserServices::IUserStickersService>().To<UserServices::UserStickersService>().AsSingle();
    container.Bind<UserServices::IUserTattoosService>().To<UserServices::UserTattoosService>().AsSingle();
    container.Bind<Drapo::DressUpServices::IUserClothesService>().To<Drapo::DressUpServices::UserClothesService>().AsSingle();
    container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().To<Drapo::DressUpServices::ItemUpdateNotifier>().AsSingle();
    container.Bind<Framework::Core::Commands::CommandExecutor>().AsSingle();
    container.Install<Sync::SyncInstaller>();

    auto sync = container.Resolve<Sync::ISyncService>();
    // Resolving the contract twice has to give the same service.
    EXPECT_EQ(sync, container.Resolve<Sync::ISyncService>());
    auto events = std::make_shared<Events::DrapoEvents>();
    // The amount is read as 42 right after the call, with nothing stepped or awaited in between,
    // so a sync that put the work off would fail here.
    events->BalanceUpdates = std::vector<Events::BalanceUpdateEvent>{{0, 42, Balance::Currency::Key}};
    events->AddedClothesIds = std::vector<int>{1001};
    sync->Sync(events);
    EXPECT_EQ(wallet->GetAmountOf(Balance::Currency::Key), 42);
    EXPECT_TRUE(container.Resolve<Drapo::DressUpServices::IUserClothesService>()->ItemOwned(*clothes));
    // Null comes after a real record on purpose: the key balance has to stay at 42, which shows
    // that null neither throws nor resets what was applied before.
    sync->Sync(nullptr);
    EXPECT_EQ(wallet->GetAmountOf(Balance::Currency::Key), 42);
}

// The shop is used through two unrelated-looking contracts, and a processor registered through one
// can only serve the other if both lead to one object.
TEST(EconomyInstallersTest, BindOneShopForBothContracts)
{
    Platform::DI::DiContainer container;
    container.Bind<Framework::Wallet::IWallet>().To<Framework::Wallet::Wallet>().AsSingle();
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Install<Framework::Shop::ShopInstaller>();
    auto shop = container.Resolve<Framework::Shop::IShop>();
    auto registry = container.Resolve<Framework::Shop::IShopProcessorRegister>();
    // Pointers to two different interfaces of one object may hold different addresses, so they
    // cannot simply be compared. A dynamic_cast to void* gives the address of the complete object
    // in both cases, which is equal only if it is the same shop.
    EXPECT_EQ(dynamic_cast<void*>(shop.get()), dynamic_cast<void*>(registry.get()));
    EXPECT_EQ(shop, container.Resolve<Framework::Shop::IShop>());
}

} // namespace
