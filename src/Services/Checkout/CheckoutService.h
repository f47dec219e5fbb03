/*
 * Declares the service that prices the edited look and words the dialogs about paying for it.
 * Calculate is the step that changes state: it refreshes the balances and replaces the shared
 * checkout look, while the message methods are const and only read that look. The private helpers
 * split the work into gathering, pricing, converting and wording. The pricing helpers pass their
 * running sums along as 64-bit Totals, so those sums are not kept between calls.
 */
#pragma once

#include "Api/Checkout/ICheckoutService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/Injection.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Network::Data
{
// A forward declaration is enough, since this header uses the type only by reference.
class Look;
}

namespace Drapo::ApplicationLayer::Checkout
{

// Prices are summed, multiplied by exchange rates and compared in 64 bits; the `CheckoutLook`'s
// 32-bit fields receive the results clamped to their range, so no catalogue or wallet value can
// wrap a total round into a price the player seems able to pay.
class CheckoutService final : public ICheckoutService
{
public:
    using ClothesPtr = std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>;

    using Interfaces = Platform::DI::Interfaces<ICheckoutService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
                                             std::shared_ptr<UserServices::IUserHairService>,
                                             std::shared_ptr<UserServices::IUserMakeUpService>,
                                             std::shared_ptr<UserServices::IUserStickersService>,
                                             std::shared_ptr<UserServices::IUserTattoosService>,
                                             std::shared_ptr<Framework::Wallet::IWallet>,
                                             std::shared_ptr<DressUpServices::IExchangeCoefficients>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<DressUpServices::IGlamPointsService>,
                                             std::shared_ptr<FlashSaleService::ISaleService>>;

    // The parameters have the same types in the same order as the Inject list above, so a new
    // dependency has to be added in both places.
    CheckoutService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
                    std::shared_ptr<UserServices::IUserHairService> userHairService,
                    std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                    std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                    std::shared_ptr<UserServices::IUserTattoosService> userTattoosService,
                    std::shared_ptr<Framework::Wallet::IWallet> wallet,
                    std::shared_ptr<DressUpServices::IExchangeCoefficients> exchangeCoefficients,
                    std::shared_ptr<Api::Localization::ILocalization> localization,
                    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                    std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
                    std::shared_ptr<DressUpServices::IGlamPointsService> glamPointsService,
                    std::shared_ptr<FlashSaleService::ISaleService> saleService);

    // Throws when no look is being edited. Each call starts over from the current wallet and look,
    // so it has to be repeated after either changes for the messages to be right.
    CheckoutResult Calculate() override;
    // This and SpendMessage build the same text from the last calculation; the type alone tells
    // the receiver which of the two it is.
    CheckoutModel ExchangeMessage() const override { return CreateSpendModel(CheckoutType::Exchange); }
    CheckoutModel SpendMessage() const override { return CreateSpendModel(CheckoutType::Spend); }
    CheckoutModel PurchaseMessage() const override;

    // The worn (dirty) clothes to renew so that their prices cover `deficiency` while paying
    // little, coin-priced ones before diamond-priced ones; each worn item at most once, in the
    // order picked. Nothing for a deficiency of 0 or less.
    std::vector<ClothesPtr> SelectWornClothesGreedy(const Network::Data::Look& look, int deficiency) const;

private:
    // The sums of one calculation in the two currencies items are priced in. Keys are absent
    // because they pay only for entering the challenge.
    struct Totals
    {
        int64_t Coins = 0;
        int64_t Diamonds = 0;
    };

    // Fills the lists that PriceItems then reads, so it has to run first.
    void BuildCheckoutLook(DressUpServices::CheckoutLook& checkoutLook, const Network::Data::Look& look) const;
    Totals PriceItems(const DressUpServices::CheckoutLook& checkoutLook) const;
    // Both records hair and make-up in the look and adds their prices to totals that PriceItems
    // has already started.
    void PriceHairAndMakeUp(DressUpServices::CheckoutLook& checkoutLook, const Network::Data::Look& look,
                            Totals& totals) const;
    // Const for the service, yet it has two outputs: the exchange fields of the look and
    // diamondsForExchange, which Calculate needs for the amount to purchase.
    bool HasEnoughDiamondsToExchange(DressUpServices::CheckoutLook& checkoutLook, const Totals& totals,
                                     int64_t& diamondsForExchange) const;
    CheckoutModel CreateSpendModel(CheckoutType type) const;
    // The caller passes the localization keys, so the spend and purchase dialogs can share the
    // logic with different wording.
    std::string GetNotEnoughMessage(const std::string& itemsHintKey, const std::string& keysHintKey) const;
    std::string GetSpendMessage() const;
    std::string Joiner() const;

    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
    std::shared_ptr<UserServices::IUserHairService> _userHairService;
    std::shared_ptr<UserServices::IUserMakeUpService> _userMakeUpService;
    std::shared_ptr<UserServices::IUserStickersService> _userStickersService;
    std::shared_ptr<UserServices::IUserTattoosService> _userTattoosService;
    std::shared_ptr<Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<DressUpServices::IExchangeCoefficients> _exchangeCoefficients;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<DressUpServices::IGlamPointsService> _glamPointsService;
    std::shared_ptr<FlashSaleService::ISaleService> _saleService;

    // Balances as read by the last Calculate, not live values; they do not follow later wallet
    // changes.
    int _totalCash = 0;
    int _totalDiamonds = 0;
    int _totalTickets = 0;
    // The entry price of the selected challenge, counted in keys; 0 when none is selected.
    int _totalTicketsPrice = 0;
    // Starts as an empty look rather than null, so the message methods can dereference it even
    // before the first Calculate.
    std::shared_ptr<DressUpServices::CheckoutLook> _checkoutLook = std::make_shared<DressUpServices::CheckoutLook>();
};

} // namespace Drapo::ApplicationLayer::Checkout
