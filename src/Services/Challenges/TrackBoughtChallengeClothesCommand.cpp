/*
 * Builds one analytics event from the ids in an operation's events. `Run` passes each kind of item
 * through `AddKind`, where `Collect` looks up the catalogue entries and adds their prices to the
 * totals, and `SetupData` then writes the lists, with sale prices put in, to the shared
 * parameters. The totals are settled before discounts are applied, so they can differ from the sum
 * of the listed prices. Renewed clothes take the same steps into parameters and totals of their
 * own.
 */
#include "Services/Challenges/TrackBoughtChallengeClothesCommand.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Services/Analytics/GameEventsBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Challenges
{

namespace
{

using Analytics::GameEventsBase;
using Shared::Models::Balance::Currency;
using Shared::Models::FlashSales::SaleType;

// One catalogue item ready for listing; `Price` is the price to list, which for a reward is not
// the one counted in the totals.
struct TrackedItem
{
    int Id = 0;
    int32_t Price = 0;
    Currency ItemCurrency = Currency::Diamond;
};

struct Totals
{
    int32_t Diamonds = 0;
    int32_t Coins = 0;

    void Add(Currency currency, int32_t price)
    {
        // A price in another currency is counted in neither total, though the item is still
        // listed.
        if (currency == Currency::Diamond)
            Diamonds += price;
        else if (currency == Currency::Coin)
            Coins += price;
    }
};

// Prices each id from the catalogue into `items` and `totals`; an unknown id is left out.
template <typename Lookup>
void Collect(const std::vector<int>& ids, const char* kind, bool isReward, Lookup lookup,
             std::vector<TrackedItem>& items, Totals& totals)
{
    for (const int id : ids)
    {
        const auto item = lookup(id);
        if (!item)
        {
            ::Framework::Logger::LoggerExtensions::LogWarning(
                nullptr, std::string("Tracking the challenge's items: no ") + kind + " " + std::to_string(id) +
                             " in the catalogue; it is left out");
            continue;
        }
        // Counted before the reward flag is applied: two reward items of 30 and 20 diamonds enter
        // the list at 0 each and still add 50 to `Diamonds`.
        totals.Add(item->Currency, item->Price);
        items.push_back({id, isReward ? 0 : item->Price, item->Currency});
    }
}

void SetupData(Api::Analytics::AnalyticsParameters& parameters, const std::string& kind,
               const std::vector<TrackedItem>& items, std::optional<SaleType> saleType,
               const FlashSaleService::ISaleService* saleService)
{
    // The lists run in parallel: the same index in each belongs to the same item, so an entry must
    // be added to all of them.
    std::vector<int32_t> ids;
    std::vector<int32_t> prices;
    std::vector<std::string> currencies;
    for (const auto& item : items)
    {
        ids.push_back(item.Id);
        prices.push_back(item.Price);
        currencies.push_back(GameEventsBase::CurrencyName(item.ItemCurrency));
    }
    // Make-up, stickers and renewals pass no sale type, so they keep the prices from `Collect` and
    // write no "sales_type".
    const bool withSales = saleType && saleService != nullptr;
    std::vector<std::string> salesTypes;
    if (withSales)
        for (size_t i = 0; i < ids.size(); ++i)
        {
            if (const auto discount = saleService->GetDiscountInfo(ids[i], saleType))
            {
                // Only the listed price changes: an item of 100 on sale for 70 is listed at 70,
                // while the totals already hold 100.
                prices[i] = discount->DiscountedPrice;
                salesTypes.emplace_back("clothes_flash_sale");
            }
            else
                salesTypes.emplace_back("regular");
        }
    parameters.Set(kind + "_id", std::move(ids));
    parameters.Set(kind + "_price", std::move(prices));
    parameters.Set(kind + "_currency", std::move(currencies));
    if (withSales)
        parameters.Set("sales_type", std::move(salesTypes));
}

template <typename Lookup>
bool AddKind(Api::Analytics::AnalyticsParameters& parameters, const std::optional<std::vector<int>>& ids,
             const char* kind, std::optional<SaleType> saleType, bool isReward, Lookup lookup, Totals& totals,
             const FlashSaleService::ISaleService* saleService)
{
    if (!ids || ids->empty())
        return false;
    std::vector<TrackedItem> items;
    Collect(*ids, kind, isReward, lookup, items, totals);
    SetupData(parameters, kind, items, saleType, saleService);
    // True tells that ids were given, not that the catalogue knew them; with unknown ids alone the
    // lists are empty and the result is still true.
    return true;
}

} // namespace

void TrackBoughtChallengeClothesCommand::Run(const Shared::Models::Events::DrapoEvents* events, bool isReward,
                                             const UserServices::ISelectedChallengeService* selectedChallengeService,
                                             const Cache::ICacheService* cacheService,
                                             Api::Analytics::IGameEventsService* gameEventsService,
                                             const FlashSaleService::ISaleService* saleService)
{
    if (events == nullptr || cacheService == nullptr || gameEventsService == nullptr)
        return;
    const auto challenge = selectedChallengeService ? selectedChallengeService->SelectedChallenge() : nullptr;
    const int challengeId = challenge ? challenge->Id : -1;

    const auto clothes = [cacheService](int id) { return cacheService->GetClothesById(id); };
    Api::Analytics::AnalyticsParameters parameters;
    Totals bought;
    bool added = false;
    // `|=` evaluates its right side even when `added` is already true, so a later kind is not
    // skipped, as it would be with `||`.
    added |= AddKind(parameters, events->AddedClothesIds, "clothes", SaleType::Clothes, isReward, clothes, bought,
                     saleService);
    added |= AddKind(parameters, events->AddedHairIds, "hair", SaleType::Hairs, isReward,
                     [cacheService](int id) { return cacheService->GetHairById(id); }, bought, saleService);
    added |= AddKind(parameters, events->AddedMakeupIds, "makeup", std::nullopt, isReward,
                     [cacheService](int id) { return cacheService->GetMakeUpById(id); }, bought, saleService);
    if (events->AddedStickers && !events->AddedStickers->empty())
    {
        // A sticker counts once, whatever its amount.
        std::vector<int> stickerIds;
        for (const auto& sticker : *events->AddedStickers)
            stickerIds.push_back(sticker.Id);
        added |= AddKind(parameters, stickerIds, "sticker", std::nullopt, isReward,
                         [cacheService](int id) { return cacheService->GetStickerById(id); }, bought, saleService);
    }
    added |= AddKind(parameters, events->AddedTattooIds, "tattoo", SaleType::Tattoos, isReward,
                     [cacheService](int id) { return cacheService->GetTattooModelById(id); }, bought, saleService);

    // Checked last, so the bought kinds have been priced, and their unknown ids warned about, even
    // when the renewal event takes the place of the purchase event.
    if (events->WornStatusEvents && !events->WornStatusEvents->empty())
    {
        Api::Analytics::AnalyticsParameters renewal;
        Totals renewed;
        std::vector<int> ids;
        for (const auto& worn : *events->WornStatusEvents)
            ids.push_back(worn.ClothesId());
        // The result is not needed, as `ids` holds at least one entry here.
        AddKind(renewal, ids, "clothes", std::nullopt, isReward, clothes, renewed, saleService);
        gameEventsService->TrackRenewChallengeClothes(challengeId, &renewal, renewed.Diamonds, renewed.Coins);
        return;
    }
    // The service gets a pointer to a local object, so the parameters may be used through it only
    // until `Run` returns.
    if (added)
        gameEventsService->TrackBoughtChallengeClothes(challengeId, &parameters, bought.Diamonds, bought.Coins);
}

} // namespace Drapo::ApplicationLayer::Challenges
