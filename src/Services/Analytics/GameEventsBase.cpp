/*
 * Turns rewards and catalogue items into analytics parameters. A reward's currency amount goes
 * straight into the caller's map, under a key built from the currency's name, while its item ids
 * are looked up in the cache and collected into one group per item kind. The groups become arrays
 * only after the last reward has been read, because an array is set whole. The map is passed by
 * reference and filled in place, so what it held before the call matters for the currency totals.
 */
#include "Services/Analytics/GameEventsBase.h"

#include "Platform/Text/EnumTraits.h"

#include <algorithm>
#include <cctype>

namespace Drapo::ApplicationLayer::Analytics
{

namespace
{

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values other than EOF, which a plain char above 127 could become.
std::string LowerInvariant(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A linear search is enough for five kinds. The reference points into the vector, and the next
// push_back may invalidate it, so callers use it at once and do not keep it.
GameEventsBase::EventItemGroup& GroupOf(std::vector<GameEventsBase::EventItemGroup>& groups,
                                        GameEventsBase::EventItemTypes type)
{
    for (auto& group : groups)
        if (group.Type == type)
            return group;
    groups.push_back({type, {}});
    return groups.back();
}

} // namespace

GameEventsBase::GameEventsBase(
    std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
    std::shared_ptr<Cache::ICacheService> cacheService)
    : _eventParametersService(std::move(eventParametersService)), _cacheService(std::move(cacheService))
{
}

std::string GameEventsBase::CurrencyName(Currency currency)
{
    return LowerInvariant(Platform::Text::EnumToString(currency));
}

std::string GameEventsBase::GetCurrencyFormat(Currency currency)
{
    return "get_" + CurrencyName(currency) + "_currency";
}

std::string GameEventsBase::SpendCurrencyFormat(Currency currency)
{
    return "spend_" + CurrencyName(currency) + "_currency";
}

std::string GameEventsBase::ItemTypeName(EventItemTypes type)
{
    switch (type)
    {
    case EventItemTypes::Clothes:
        return "clothes";
    case EventItemTypes::Sticker:
        return "sticker";
    case EventItemTypes::Makeup:
        return "makeup";
    case EventItemTypes::Hair:
        return "hair";
    case EventItemTypes::Tattoo:
        return "tattoo";
    }
    // Reached only by a value outside the five enumerators: a 7 cast to the type would give the
    // prefix "7" and the key "7_id".
    return std::to_string(static_cast<int32_t>(type));
}

GameEventsBase::AnalyticsParameters GameEventsBase::GetBasicParameters() const
{
    return _eventParametersService->GetBasicParameters();
}

// The pointers aim into the caller's list and are valid only while it lives unchanged. A null list
// gives the same empty result as an empty one.
std::vector<const GameEventsBase::RewardModel*>
GameEventsBase::Pointers(const Platform::Nullable<std::vector<RewardModel>>& rewards)
{
    std::vector<const RewardModel*> pointers;
    if (rewards.IsNull())
        return pointers;
    pointers.reserve(rewards->size());
    for (const auto& reward : *rewards)
        pointers.push_back(&reward);
    return pointers;
}

void GameEventsBase::SetCurrencyRewards(AnalyticsParameters& parameters,
                                        const std::vector<const RewardModel*>& rewards)
{
    for (const RewardModel* reward : rewards)
    {
        // Currency and amount are separate optionals, and a reward that carries only one of them
        // has nothing to sum.
        if (reward == nullptr || !reward->Currency || !reward->CurrencyAmount)
            continue;
        // Two diamond rewards of 10 and 5: the first sets "get_diamond_currency" to 10, the second
        // reads the 10 back and sets 15.
        std::string key = GetCurrencyFormat(*reward->Currency);
        int32_t amount = *reward->CurrencyAmount;
        // Only these builders write the currency keys, always as 32-bit integers.
        if (const auto* present = parameters.TryGetValue(key); present != nullptr && !present->IsNull())
            amount = static_cast<int32_t>(present->AsInteger() + amount);
        parameters.Set(std::move(key), amount);
    }
}

void GameEventsBase::SetItemArrays(AnalyticsParameters& parameters, const std::vector<EventItemGroup>& groups,
                                   bool withStickerAmounts)
{
    for (const auto& group : groups)
    {
        const std::string prefix = ItemTypeName(group.Type);
        // The arrays are filled in one pass, so the same index in each of them means the same
        // item. Skipping an element in one would shift it against the others.
        std::vector<int32_t> ids;
        std::vector<int32_t> prices;
        std::vector<std::string> currencies;
        std::vector<std::optional<int32_t>> amounts;
        for (const auto& item : group.Items)
        {
            ids.push_back(item.Id);
            prices.push_back(item.Price);
            currencies.push_back(item.Currency);
            amounts.push_back(item.Amount);
        }
        parameters.Set(prefix + "_id", std::move(ids));
        parameters.Set(prefix + "_price", std::move(prices));
        parameters.Set(prefix + "_currency", std::move(currencies));
        if (withStickerAmounts && group.Type == EventItemTypes::Sticker)
            parameters.Set("sticker_amount", std::move(amounts));
    }
}

void GameEventsBase::AddRewardParams(AnalyticsParameters& basicParameters,
                                     const std::vector<const RewardModel*>& rewards) const
{
    std::vector<EventItemGroup> groups;
    for (const RewardModel* reward : rewards)
    {
        if (reward == nullptr)
            continue;
        // One reward at a time gives the same totals as one call with the whole list, because the
        // amounts add up in the map.
        SetCurrencyRewards(basicParameters, {reward});
        // The cache is asked before GroupOf is called, so an unknown id does not leave an empty
        // group behind. The kinds below follow the same pattern.
        if (reward->ClothesId)
            if (auto item = _cacheService->GetClothesById(*reward->ClothesId))
                GroupOf(groups, EventItemTypes::Clothes).Items.push_back(ToItem(*item));
        // A sticker needs its amount as well as its id; the other kinds are taken on the id alone.
        if (reward->StickerId && reward->StickerAmount)
            if (auto item = _cacheService->GetStickerById(*reward->StickerId))
                GroupOf(groups, EventItemTypes::Sticker)
                    .Items.push_back(ToItem(*item, reward->StickerAmount));
        if (reward->MakeupId)
            if (auto item = _cacheService->GetMakeUpById(*reward->MakeupId))
                GroupOf(groups, EventItemTypes::Makeup).Items.push_back(ToItem(*item));
        if (reward->HairId)
            if (auto item = _cacheService->GetHairById(*reward->HairId))
                GroupOf(groups, EventItemTypes::Hair).Items.push_back(ToItem(*item));
        if (reward->TattooId)
            if (auto item = _cacheService->GetTattooModelById(*reward->TattooId))
                GroupOf(groups, EventItemTypes::Tattoo).Items.push_back(ToItem(*item));
    }
    // A kind without items has no group here, so its keys are missing from the event instead of
    // holding empty arrays.
    SetItemArrays(basicParameters, groups, true);
}

void GameEventsBase::AddRewardParams(AnalyticsParameters& basicParameters,
                                     const Platform::Nullable<std::vector<RewardModel>>& rewards) const
{
    AddRewardParams(basicParameters, Pointers(rewards));
}

} // namespace Drapo::ApplicationLayer::Analytics
