#pragma once

// The game's analytics events (GameEventsService, TutorialEventsService) and what they share:
// the parameters that rewards, currencies and catalogue items become. Every event builds a fresh
// parameter map at the call, from the player's data as it is then, and hands it to the analytics
// dispatcher; nothing is kept after the call. Main thread only.
//
// The rewards and items come from the server. A list it left out adds nothing, and an item the
// catalogue does not hold is left out of the item arrays: the event is still sent.

#include "Api/Analytics/AnalyticsParameters.h"
#include "Api/Analytics/IEventParametersService.h"
#include "Api/Cache/ICacheService.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Analytics
{

class GameEventsBase
{
public:
    using AnalyticsParameters = Api::Analytics::AnalyticsParameters;
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;
    using Currency = Shared::Models::Balance::Currency;

    // One catalogue item of a reward or a look.
    struct EventItemModel
    {
        int Id = 0;
        int Price = 0;
        // The lower-case name of the price's currency.
        std::string Currency;
        // Only for stickers: how many.
        std::optional<int> Amount;
    };

    // The lower-case name is the key prefix of an item kind's arrays.
    enum class EventItemTypes : int32_t
    {
        Clothes = 0,
        Sticker = 1,
        Makeup = 2,
        Hair = 3,
        Tattoo = 4,
    };

    // An item kind with its items, in the order of the kind's first item.
    struct EventItemGroup
    {
        EventItemTypes Type = EventItemTypes::Clothes;
        std::vector<EventItemModel> Items;
    };

    GameEventsBase(std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
                   std::shared_ptr<Cache::ICacheService> cacheService);
    virtual ~GameEventsBase() = default;

    const std::shared_ptr<Cache::ICacheService>& CacheService() const { return _cacheService; }

    // The currency's lower-case name ("diamond", "ironsource", "zuda").
    static std::string CurrencyName(Currency currency);
    // "get_<currency>_currency": an amount received.
    static std::string GetCurrencyFormat(Currency currency);
    // "spend_<currency>_currency": an amount spent.
    static std::string SpendCurrencyFormat(Currency currency);
    // "clothes", "sticker", "makeup", "hair", "tattoo".
    static std::string ItemTypeName(EventItemTypes type);

    // Adds the rewards' currency amounts (summed per currency, onto a value already in the map)
    // and then the arrays of their items per kind, in the order of each kind's first item:
    // "<kind>_id", "<kind>_price", "<kind>_currency", and "sticker_amount" for stickers. A
    // reward can feed several of them. Null rewards add nothing.
    void AddRewardParams(AnalyticsParameters& basicParameters,
                         const std::vector<const RewardModel*>& rewards) const;
    void AddRewardParams(AnalyticsParameters& basicParameters,
                         const Platform::Nullable<std::vector<RewardModel>>& rewards) const;
    // The currency amounts alone.
    static void SetCurrencyRewards(AnalyticsParameters& parameters,
                                   const std::vector<const RewardModel*>& rewards);

    // Sets the three arrays of each group (no amounts).
    static void SetItemArrays(AnalyticsParameters& parameters, const std::vector<EventItemGroup>& groups,
                              bool withStickerAmounts);

    template <typename T>
    static EventItemModel ToItem(const T& item, std::optional<int> amount = std::nullopt)
    {
        return EventItemModel{item.Id, item.Price, CurrencyName(item.Currency), amount};
    }

protected:
    // The tutorial's basic parameters (the game's events build their own set under this name).
    AnalyticsParameters GetBasicParameters() const;

    static std::vector<const RewardModel*>
    Pointers(const Platform::Nullable<std::vector<RewardModel>>& rewards);

private:
    std::shared_ptr<Api::Analytics::IEventParametersService> _eventParametersService;
    std::shared_ptr<Cache::ICacheService> _cacheService;
};

} // namespace Drapo::ApplicationLayer::Analytics
