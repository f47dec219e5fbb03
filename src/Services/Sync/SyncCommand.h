#pragma once

// The server's event deltas applied to the player's local state.
//
// Every operation that spends, earns, claims, votes or submits answers with a `DrapoEvents`
// record; the client never recomputes what it says, it writes each change into its holder and
// lets the holders raise their own notifications. The order is fixed: balances, closet value,
// clothes, hair, make-up, stickers, tattoos, levels, worn marks, so that observers of the level
// already see the new closet value and owned items. All of it runs inside `Execute`: the returned
// stream has completed by then, and so has every observer, before the next step of the calling
// chain. An id the catalogue does not hold is skipped without a record or a notification.
// Main thread only.

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Framework/Core/Commands/Command.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::ApplicationLayer::Sync
{

// Applies one record; null changes nothing. Made per execution by the command executor.
class SyncCommand final
    : public ::Framework::Core::Commands::Command<std::shared_ptr<const Shared::Models::Events::DrapoEvents>>
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Wallet::IWallet>, std::shared_ptr<UserServices::IUserProfile>,
        std::shared_ptr<UserServices::IUserHairService>, std::shared_ptr<UserServices::IUserMakeUpService>,
        std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
        std::shared_ptr<Cache::ICacheService>, std::shared_ptr<UserServices::IUserStickersService>,
        std::shared_ptr<UserServices::IUserTattoosService>>;

    SyncCommand(std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                std::shared_ptr<UserServices::IUserProfile> userProfile,
                std::shared_ptr<UserServices::IUserHairService> userHairService,
                std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
                std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                std::shared_ptr<Cache::ICacheService> cacheService,
                std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                std::shared_ptr<UserServices::IUserTattoosService> userTattoosService);

protected:
    void ExecuteInternal(std::shared_ptr<const Shared::Models::Events::DrapoEvents> events) override;

private:
    void AddClothes(const std::optional<std::vector<int>>& ids);
    void AddHair(const std::optional<std::vector<int>>& ids);
    void AddMakeUps(const std::optional<std::vector<int>>& ids);
    void AddStickers(const std::optional<std::vector<Shared::Models::Events::ItemAmount>>& stickers);
    void AddTattoos(const std::optional<std::vector<int>>& ids);
    void UpdateWornStatus(const std::optional<std::vector<Shared::Models::Events::WornStatusEvent>>& events);

    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<UserServices::IUserHairService> _userHairService;
    std::shared_ptr<UserServices::IUserMakeUpService> _userMakeUpService;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::shared_ptr<UserServices::IUserStickersService> _userStickersService;
    std::shared_ptr<UserServices::IUserTattoosService> _userTattoosService;
};

} // namespace Drapo::ApplicationLayer::Sync
