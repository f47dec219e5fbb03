/*
 * Works out what the edited look costs and whether the wallet can pay for it directly, through an
 * exchange, or only after buying diamonds. Calculate gathers the things to pay for into a new
 * CheckoutLook, totals them per currency and picks the result. The message methods compute no
 * prices of their own: they word what the last Calculate left in _checkoutLook, so Calculate has
 * to run first. The helpers at the top choose which worn clothes to renew for the missing glam.
 */
#include "Services/Checkout/CheckoutService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Formatter.h"
#include "Services/DressUp/Look.h"

#include <algorithm>
#include <limits>

namespace Drapo::ApplicationLayer::Checkout
{

using DressUpServices::CheckoutLook;
using Shared::Models::Balance::Currency;
using Shared::Models::FlashSales::SaleType;

namespace
{

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a bare cast could turn
// a huge price into a negative one.
int32_t Clamp(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds a clothes item's, sticker's or tattoo's price to the total of its currency; other
// currencies count nowhere.
void AddToTotal(Currency currency, int64_t price, int64_t& coins, int64_t& diamonds)
{
    if (currency == Currency::Coin)
        coins += price;
    else if (currency == Currency::Diamond)
        diamonds += price;
}

using ClothesList = std::vector<CheckoutService::ClothesPtr>;

// The running pick of the glam rule: the worn items chosen so far and the sum of their prices.
struct Pick
{
    // Fixed when the pick is made; what is still missing is always worked out as Deficiency minus
    // Total.
    int64_t Deficiency = 0;
    ClothesList Picked;
    int64_t Total = 0;

    // The one place that changes the pick, which keeps Total equal to the sum of the picked items'
    // list prices. Sale discounts play no part here.
    void Append(const CheckoutService::ClothesPtr& item)
    {
        Picked.push_back(item);
        Total += item->Price;
    }
    // Compares pointers, not contents, so two separate objects with the same values count as
    // different items.
    bool Contains(const CheckoutService::ClothesPtr& item) const { return std::ranges::find(Picked, item) != Picked.end(); }
};

// Whether a cheaper way than taking `list[index]` (which alone covers `need`) lies further on:
// the next item covers it as well, or the sum of the cheapest items, taken from the tail towards
// `index`, exceeds the need before it reaches the price of `list[index]`.
bool NextAreMoreProfitable(const ClothesList& list, size_t index, int64_t need)
{
    // The list is sorted by falling price, so a next item that still covers the need costs no more
    // than this one. Among equal prices this moves the choice to the later item.
    if (index + 1 < list.size() && list[index + 1]->Price >= need)
        return true;
    const int64_t price = list[index]->Price;
    int64_t sum = 0;
    for (size_t tail = list.size(); tail-- > 0;)
    {
        // Tested before the need: once the small items cost as much as this one, they are no
        // saving. With a need of 50 and prices 60, 40, 40, the tail sums to 40, then 80, and the
        // 60 item is kept.
        if (sum >= price)
            return false;
        // With a need of 50 and prices 100, 30, 30, the tail reaches 60, which is above 50 and
        // below 100, so the 100 item is passed over.
        if (sum > need)
            return true;
        if (tail == index)
            return false;
        sum += list[tail]->Price;
    }
    return false;
}

// Walks the list (most expensive first), taking every item cheaper than what is still missing and
// the item that covers the rest unless a cheaper way lies further on. True once the deficiency is
// covered.
bool AddToResultGreedy(Pick& pick, const ClothesList& list)
{
    // A deficiency of zero or less ends here with nothing picked.
    if (pick.Deficiency - pick.Total <= 0)
        return true;
    for (size_t index = 0; index < list.size(); ++index)
    {
        // Recomputed for each item, because every item taken lowers what is missing. It stays
        // above zero inside the loop, since only items cheaper than the need are taken without
        // returning.
        const int64_t need = pick.Deficiency - pick.Total;
        const auto& item = list[index];
        if (item->Price < need)
        {
            pick.Append(item);
            continue;
        }
        // The item is skipped, not taken: for a need of 50 and prices 100, 30, 30 the walk passes
        // 100, takes the first 30, then closes the remaining 20 with the second, for a total of
        // 60.
        if (NextAreMoreProfitable(list, index, need))
            continue;
        pick.Append(item);
        return true;
    }
    // The items taken so far stay in the pick, so the caller can go on from this partial total.
    return false;
}

} // namespace

CheckoutService::CheckoutService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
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
                                 std::shared_ptr<FlashSaleService::ISaleService> saleService)
    : _userClothesService(std::move(userClothesService)), _userHairService(std::move(userHairService)),
      _userMakeUpService(std::move(userMakeUpService)), _userStickersService(std::move(userStickersService)),
      _userTattoosService(std::move(userTattoosService)), _wallet(std::move(wallet)),
      _exchangeCoefficients(std::move(exchangeCoefficients)), _localization(std::move(localization)),
      _dressUpService(std::move(dressUpService)), _selectedChallengeService(std::move(selectedChallengeService)),
      _glamPointsService(std::move(glamPointsService)), _saleService(std::move(saleService))
{
}

// Rebuilds the whole checkout state from the current look, challenge and wallet. The results are
// tried from cheapest to dearest for the player: nothing to pay, payable as is, payable after an
// exchange, and otherwise a purchase.
CheckoutResult CheckoutService::Calculate()
{
    // Without a selected challenge both the entry price and the glam requirement are 0, so only
    // the look itself has to be paid for.
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    const int entryPrice = challenge != nullptr ? challenge->EnteringPrice : 0;
    const auto look = _dressUpService->CurrentLook();
    // Thrown before any member is changed, so the result of an earlier calculation stays in place.
    if (look == nullptr)
        throw Platform::InvalidOperationException("CheckoutService: no look is being edited");

    // Both calls come before BuildCheckoutLook, which reads GlamDeficiency from the same service
    // to choose the clothes to renew.
    _glamPointsService->SetGlamRequirement(challenge != nullptr ? challenge->GlamourPoints : 0);
    _glamPointsService->CalculateGlamProgress(*look);

    // A new object replaces the previous one, so no item or price of an earlier calculation can
    // linger in it.
    auto checkoutLook = std::make_shared<CheckoutLook>();
    _checkoutLook = checkoutLook;
    BuildCheckoutLook(*checkoutLook, *look);

    // The balances are copied into members here because HasEnoughDiamondsToExchange compares
    // against them later.
    _totalCash = _wallet->GetAmountOf(Currency::Coin);
    _totalDiamonds = _wallet->GetAmountOf(Currency::Diamond);
    _totalTickets = _wallet->GetAmountOf(Currency::Key);
    _totalTicketsPrice = entryPrice;

    // Needs the finished lists from BuildCheckoutLook; hair and make-up are then added to the same
    // totals, and only after that are the sums clamped into the look.
    Totals totals = PriceItems(*checkoutLook);
    PriceHairAndMakeUp(*checkoutLook, *look, totals);
    checkoutLook->TotalCoinsPrice = Clamp(totals.Coins);
    checkoutLook->TotalDiamondsPrice = Clamp(totals.Diamonds);

    // Keys are checked apart from the item totals: a free look still does not give Success when
    // the entry price exceeds the keys held.
    const bool enoughKeysToEnterChallenge = _totalTickets >= _totalTicketsPrice;
    if (totals.Coins == 0 && totals.Diamonds == 0 && enoughKeysToEnterChallenge)
        return CheckoutResult::Success;
    // On this return and the one above, the exchange fields of the look are not filled in, as only
    // HasEnoughDiamondsToExchange writes them.
    if (_totalCash >= totals.Coins && _totalDiamonds >= totals.Diamonds && enoughKeysToEnterChallenge)
        return CheckoutResult::HasAllCurrencies;
    int64_t diamondsForExchange = 0;
    if (HasEnoughDiamondsToExchange(*checkoutLook, totals, diamondsForExchange))
        return CheckoutResult::HasEnoughDiamondsToExchange;
    // The diamond price plus the exchange cost, less the balance: 30 for items, 40 for exchange
    // and 50 held leave 20 to buy.
    checkoutLook->DiamondsToPurchase =
        Clamp(totals.Diamonds + diamondsForExchange - _wallet->GetAmountOf(Currency::Diamond));
    return CheckoutResult::NeedToPurchase;
}

// Gathers the clothes to renew and the clothes, stickers and tattoos not yet owned. Hair and
// make-up are left to PriceHairAndMakeUp.
void CheckoutService::BuildCheckoutLook(CheckoutLook& checkoutLook, const Network::Data::Look& look) const
{
    // This assignment replaces the list, so it must come before the loop that appends the unowned
    // items.
    checkoutLook.Items = SelectWornClothesGreedy(look, _glamPointsService->GlamDeficiency());
    for (const auto& item : look.Items())
        if (!_userClothesService->ItemOwned(*item))
            checkoutLook.Items.push_back(item);
    for (const auto& sticker : look.Stickers())
        if (!_userStickersService->ItemOwned(*sticker))
            checkoutLook.Stickers.push_back(sticker);
    for (const auto& tattoo : look.Tattoos())
        if (!_userTattoosService->ItemOwned(*tattoo))
            checkoutLook.Tattoos.push_back(tattoo);
}

CheckoutService::Totals CheckoutService::PriceItems(const CheckoutLook& checkoutLook) const
{
    Totals totals;
    for (const auto& item : checkoutLook.Items)
    {
        // The sale price, when there is one, replaces the list price. The choice of worn clothes
        // was made on list prices, so the amount charged can differ from the sum used there.
        const auto discount = _saleService->GetDiscountInfo(item->Id, SaleType::Clothes);
        AddToTotal(item->Currency, discount != nullptr ? discount->DiscountedPrice : item->Price, totals.Coins,
                   totals.Diamonds);
    }
    // Stickers are charged at their list price, with no sale lookup.
    for (const auto& sticker : checkoutLook.Stickers)
        AddToTotal(sticker->Currency, sticker->Price, totals.Coins, totals.Diamonds);
    for (const auto& tattoo : checkoutLook.Tattoos)
    {
        const auto discount = _saleService->GetDiscountInfo(tattoo->Id, SaleType::Tattoos);
        AddToTotal(tattoo->Currency, discount != nullptr ? discount->DiscountedPrice : tattoo->Price, totals.Coins,
                   totals.Diamonds);
    }
    return totals;
}

// A look without hair or make-up has nothing of it to buy (the look allows both slots empty).
void CheckoutService::PriceHairAndMakeUp(CheckoutLook& checkoutLook, const Network::Data::Look& look,
                                         Totals& totals) const
{
    // Hair that is owned or costs less than 1 is neither charged nor placed in the checkout look.
    // Any currency other than coins is counted as diamonds here, unlike in AddToTotal.
    if (const auto& hair = look.Hair(); hair != nullptr && !_userHairService->ItemOwned(*hair) && hair->Price >= 1)
    {
        checkoutLook.Hair = hair;
        const auto discount = _saleService->GetDiscountInfo(hair->Id, SaleType::Hairs);
        const int64_t price = discount != nullptr ? discount->DiscountedPrice : hair->Price;
        (hair->Currency == Currency::Coin ? totals.Coins : totals.Diamonds) += price;
    }
    // Same conditions as for hair, but make-up is charged at its list price without a sale lookup.
    if (const auto& makeUp = look.MakeUp();
        makeUp != nullptr && !_userMakeUpService->ItemOwned(*makeUp) && makeUp->Price >= 1)
    {
        checkoutLook.MakeUp = makeUp;
        (makeUp->Currency == Currency::Coin ? totals.Coins : totals.Diamonds) += makeUp->Price;
    }
}

// Converts the missing coins and keys into diamonds and tells whether the balance pays for them on
// top of the diamond-priced items. The look's fields are written whatever the answer, so the
// purchase message can use them too.
bool CheckoutService::HasEnoughDiamondsToExchange(CheckoutLook& checkoutLook, const Totals& totals,
                                                  int64_t& diamondsForExchange) const
{
    const int64_t coinsNeeded = std::max<int64_t>(0, totals.Coins - _totalCash);
    // Not floored at zero, unlike the coins: an entry price of 1 with 5 keys held gives -4.
    // Readers therefore test for a value above zero.
    const int64_t ticketsNeeded = static_cast<int64_t>(_totalTicketsPrice) - _totalTickets;
    checkoutLook.CoinsNeeded = Clamp(coinsNeeded);
    checkoutLook.TicketsNeeded = Clamp(ticketsNeeded);
    // The coefficient is multiplied by the missing amount: at 2, a lack of 30 coins costs 60
    // diamonds.
    const int64_t coinRate = _exchangeCoefficients->GetExchangeCoefficient(Currency::Diamond, Currency::Coin);
    const int64_t keyRate = _exchangeCoefficients->GetExchangeCoefficient(Currency::Diamond, Currency::Key);
    int64_t forCoins = 0;
    int64_t forTickets = 0;
    if (coinsNeeded > 0)
        forCoins = coinRate * coinsNeeded;
    if (ticketsNeeded >= 1)
        forTickets = keyRate * ticketsNeeded;
    checkoutLook.DiamondsForCoinsExchange = Clamp(forCoins);
    checkoutLook.DiamondsForTicketsExchange = Clamp(forTickets);
    diamondsForExchange = forCoins + forTickets;
    // An exact match is enough: 100 held, 40 for items and 60 for exchange leave 0, which is true.
    return _totalDiamonds - totals.Diamonds - diamondsForExchange >= 0;
}

// Selection: the coin-priced worn clothes first, most expensive first (equal prices keep the
// look's order). When they cannot cover the deficiency, the diamond-priced worn clothes come in
// one at a time, cheapest first; after each, the pick stops once the deficiency is covered, or
// else the coin-priced items not yet picked are tried again for what is still missing. The pick
// ends when no diamond-priced item is left. Without coin-priced worn clothes, the diamond-priced
// ones alone are walked, most expensive first.
std::vector<CheckoutService::ClothesPtr> CheckoutService::SelectWornClothesGreedy(const Network::Data::Look& look,
                                                                                  int deficiency) const
{
    ClothesList coins;
    ClothesList diamonds;
    for (const auto& item : look.Items())
    {
        // Only dirty clothes can be renewed; those in a currency other than coins or diamonds are
        // left out of both lists.
        if (!_userClothesService->ItemDirty(*item))
            continue;
        if (item->Currency == Currency::Coin)
            coins.push_back(item);
        else if (item->Currency == Currency::Diamond)
            diamonds.push_back(item);
    }
    const auto byPriceDescending = [](const ClothesPtr& a, const ClothesPtr& b) { return a->Price > b->Price; };

    Pick pick{deficiency};
    if (coins.empty())
    {
        std::ranges::stable_sort(diamonds, byPriceDescending);
        // The return value is not needed, since whatever was picked is returned even when it falls
        // short.
        AddToResultGreedy(pick, diamonds);
        return pick.Picked;
    }
    std::ranges::stable_sort(coins, byPriceDescending);
    if (AddToResultGreedy(pick, coins))
        return pick.Picked;

    std::ranges::stable_sort(diamonds, [](const ClothesPtr& a, const ClothesPtr& b) { return a->Price < b->Price; });
    for (const auto& diamondItem : diamonds)
    {
        // Added without a price test. With a deficiency of 100, coin items 60 and 20 give 80;
        // diamond items 10 and 30 then raise it to 90 and 120, where the loop stops.
        pick.Append(diamondItem);
        if (pick.Total >= pick.Deficiency)
            break;
        ClothesList remaining;
        for (const auto& coinItem : coins)
            if (!pick.Contains(coinItem))
                remaining.push_back(coinItem);
        if (AddToResultGreedy(pick, remaining))
            break;
    }
    return pick.Picked;
}

std::string CheckoutService::Joiner() const
{
    return " " + _localization->GetLocalization("Common/And") + " ";
}

// Names what the player is paying for: the items, the keys, both with the joiner between them, or
// an empty string when neither applies.
std::string CheckoutService::GetNotEnoughMessage(const std::string& itemsHintKey, const std::string& keysHintKey) const
{
    std::vector<std::string> parts;
    if (_checkoutLook->TotalCoinsPrice != 0 || _checkoutLook->TotalDiamondsPrice != 0)
        parts.push_back(_localization->GetLocalization(itemsHintKey));
    if (_checkoutLook->TicketsNeeded > 0)
        parts.push_back(_localization->GetLocalization(keysHintKey));
    std::string message;
    const std::string joiner = parts.size() > 1 ? Joiner() : std::string();
    for (size_t i = 0; i < parts.size(); ++i)
        message += (i == 0 ? "" : joiner) + parts[i];
    return message;
}

std::string CheckoutService::GetSpendMessage() const
{
    const auto& look = *_checkoutLook;
    // The missing coins are covered by diamonds, so only the rest leaves the wallet: a price of
    // 100 with 30 missing spends 70 coins.
    const int64_t coinsToSpend = static_cast<int64_t>(look.TotalCoinsPrice) - look.CoinsNeeded;
    // Widened before adding, because three clamped 32-bit values can exceed the 32-bit range
    // together.
    const int64_t diamondsToSpend = static_cast<int64_t>(look.DiamondsForCoinsExchange) + look.TotalDiamondsPrice +
                                    look.DiamondsForTicketsExchange;
    std::vector<std::string> parts;
    if (look.TotalCoinsPrice > 0 && coinsToSpend > 0)
        parts.push_back(_localization->GetLocalizationWithDefaultParams(
            "UI/SpendCurrencyFormat", {std::to_string(coinsToSpend), _localization->GetLocalization("Common/Coins")}));
    if (diamondsToSpend > 0)
        parts.push_back(_localization->GetLocalizationWithDefaultParams(
            "UI/SpendCurrencyFormat", {std::to_string(diamondsToSpend), _localization->GetLocalization("Common/Gems")}));
    std::string message;
    const std::string joiner = parts.size() > 1 ? Joiner() : std::string();
    for (size_t i = 0; i < parts.size(); ++i)
        message += (i == 0 ? "" : joiner) + parts[i];
    return message;
}

// Exchange and spend share title and text and differ only in the type stored in the model.
CheckoutModel CheckoutService::CreateSpendModel(CheckoutType type) const
{
    CheckoutModel model;
    model.CheckoutType = type;
    model.Title = _localization->GetLocalization("UI/SpendTitle");
    model.Message = Platform::Text::Format(_localization->GetLocalization("UI/SpendMessage"),
                                           GetNotEnoughMessage("UI/SpendItemsHint", "UI/SpendKeysHint"),
                                           GetSpendMessage());
    model.CheckoutLook = _checkoutLook;
    return model;
}

// DiamondsToPurchase is set only when Calculate returns NeedToPurchase, so this message belongs to
// that result.
CheckoutModel CheckoutService::PurchaseMessage() const
{
    CheckoutModel model;
    model.CheckoutType = CheckoutType::Purchase;
    model.Title = _localization->GetLocalization("UI/PurchaseTitle");
    model.Message = Platform::Text::Format(_localization->GetLocalization("UI/PurchaseMessage"),
                                           _checkoutLook->DiamondsToPurchase,
                                           GetNotEnoughMessage("UI/PurchaseItemsHint", "UI/PurchaseKeysHint"));
    model.CheckoutLook = _checkoutLook;
    return model;
}

} // namespace Drapo::ApplicationLayer::Checkout
