/*
 * Stands in for the services that analytics events read from and write to. State flows in through
 * public fields that a test sets before the code under test asks for it, and flows out through
 * lists and counters that the test reads afterwards. Lookups of things a test has not supplied
 * give zero or null, and operations that return a task finish without real work. Each fake keeps
 * its own state, so a test that needs two of them to agree must set both.
 */
#pragma once

// Fakes of the player's data and of the analytics dispatcher for the analytics events' tests:
// each fake holds plain fields the test sets, the dispatcher records every event it is given.

#include "Support/Fakes/User/FakeUserData.h"
#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/IAttRequest.h"
#include "Api/Analytics/IUserAgentProvider.h"
#include "Api/Analytics/IUserPropertyService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Messaging/IMessagingService.h"
#include "Support/Fakes/Rewards/FakeStreaksService.h"
#include "Api/Server/IServerAnalytics.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/ISessionService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/Scenes/FakeSceneService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace AnalyticsTests
{

using Drapo::Api::Analytics::AnalyticProvider;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using Drapo::Api::Analytics::FilteringType;
using Drapo::Shared::Models::Balance::Currency;
namespace Bidirectional = Drapo::Shared::Models::Dressup::Bidirectional;

// Amounts and change notices are independent here: Set() stores a number without publishing
// anything, so a test that wants a notice sends it through changes itself. Spending is refused by
// CanSpend() and Spend() leaves the amounts alone.
class FakeWallet final : public Framework::Wallet::IWallet
{
public:
    Platform::Rx::Observable<Framework::Wallet::CurrencyChange> CurrenciesChange() const override
    {
        return changes.AsObservable();
    }
    int32_t GetAmountOf(Currency currency) const override
    {
        auto it = amounts.find(currency);
        // A currency that was never set counts as 0, and the lookup adds no entry to the map.
        return it == amounts.end() ? 0 : it->second;
    }
    bool CanSpend(Currency, int32_t) const override { return false; }
    void Spend(Currency, int32_t) override {}
    void Set(Currency money, int32_t value) override { amounts[money] = value; }

    std::map<Currency, int32_t> amounts;
    Platform::Rx::Subject<Framework::Wallet::CurrencyChange> changes;
};

using FakeUserData = Support::Fakes::FakeUserData;

// All the answers about launches come from one counter, so they cannot contradict each other. With
// 0 or 1 both NoLaunchesRegisteredYet() and FirstSession() are true; from 2 on both are false.
class FakeSession final : public Drapo::ApplicationLayer::UserServices::ISessionService
{
public:
    int SessionNumber() const override { return sessionNumber; }
    bool NoLaunchesRegisteredYet() const override { return sessionNumber < 2; }
    bool FirstSession() override { return sessionNumber <= 1; }
    void IncreaseSessionNumber() override { ++sessionNumber; }
    Platform::DateTime FirstOpenTime() const override { return firstOpen; }
    void ResetSessionNumber() override { sessionNumber = 0; }

    // Starts in the first session; a test of a returning player must raise it to 2 or more.
    int sessionNumber = 1;
    Platform::DateTime firstOpen;
};

// The catalogue: only the item lookups answer, from the maps a test fills.
class FakeCache final : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    template <typename T> using Ptr = std::shared_ptr<const T>;
    // An unknown id gives null, as do the lookups below that have no map behind them, so code
    // under test can be run against a missing item.
    template <typename T> static Ptr<T> Find(const std::map<int, Ptr<T>>& items, int id)
    {
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second;
    }
    // Fills in only the id, price and currency; other fields keep their defaults. T follows from
    // the map passed, so Put(cache.hairs, 3, 50, Currency::Coin) makes a hair model that
    // GetHairById(3) then finds. A second Put with the same id replaces the item.
    template <typename T> static void Put(std::map<int, Ptr<T>>& items, int id, int price, Currency currency)
    {
        auto item = std::make_shared<T>();
        item->Id = id;
        item->Price = price;
        item->Currency = currency;
        // Stored as a pointer to const, so the item can be changed only before this point.
        items[id] = item;
    }

    Values<Bidirectional::CategoryModel> Categories() const override { return {}; }
    Values<Bidirectional::TattooCollectionModel> TattooCollections() const override { return {}; }
    Values<Bidirectional::TattooLocationModel> TattooLocations() const override { return {}; }
    Values<Bidirectional::HairGroupModel> HairGroups() const override { return {}; }
    Values<Bidirectional::MakeupModel> MakeUps() const override { return {}; }
    Values<Bidirectional::StickerModel> Stickers() const override { return {}; }
    Values<Bidirectional::TattooModel> TattooModels() const override { return {}; }
    std::shared_ptr<const ClothesMap> Clothes() const override
    {
        // An empty map rather than a null pointer, so a caller can iterate the result without a
        // check.
        return std::make_shared<const ClothesMap>();
    }
    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override { return {}; }
    Platform::Task<>
    Initialize(std::shared_ptr<const Drapo::Shared::Models::Users::Responses::InitializationResponse>,
               bool) override
    {
        co_return;
    }
    Ptr<Bidirectional::CategoryModel> GetCategoryById(int) const override { return nullptr; }
    Ptr<Bidirectional::SubCategoryModel> GetSubCategoryById(int) const override { return nullptr; }
    Ptr<Bidirectional::ColorModel> GetColorById(int) const override { return nullptr; }
    Ptr<Bidirectional::BrandModel> GetBrandById(int) const override { return nullptr; }
    Ptr<Bidirectional::ShortClothesModel> GetClothesById(int id) const override { return Find(clothes, id); }
    Ptr<Bidirectional::StyleModel> GetStyleById(int) const override { return nullptr; }
    Ptr<Bidirectional::HairModel> GetHairById(int id) const override { return Find(hairs, id); }
    Ptr<Bidirectional::MakeupModel> GetMakeUpById(int id) const override { return Find(makeups, id); }
    Ptr<Bidirectional::StickerModel> GetStickerById(int id) const override { return Find(stickers, id); }
    Ptr<Bidirectional::HairGroupModel> GetHairGroupModelById(int) const override { return nullptr; }
    Ptr<Bidirectional::TattooModel> GetTattooModelById(int id) const override { return Find(tattoos, id); }
    Ptr<Bidirectional::TattooCollectionModel> GetTattooCollectionForTattooId(int) const override
    {
        return nullptr;
    }
    Ptr<Bidirectional::TattooLocationModel> GetTattooLocationById(int) const override { return nullptr; }

    std::map<int, Ptr<Bidirectional::ShortClothesModel>> clothes;
    std::map<int, Ptr<Bidirectional::StickerModel>> stickers;
    std::map<int, Ptr<Bidirectional::MakeupModel>> makeups;
    std::map<int, Ptr<Bidirectional::HairModel>> hairs;
    std::map<int, Ptr<Bidirectional::TattooModel>> tattoos;
};

// One event as the dispatcher received it.
struct SentEvent
{
    std::string name;
    // Empty when the event came with a null pointer, which keeps that apart from an event sent
    // with an empty set of parameters.
    std::optional<AnalyticsParameters> parameters;
    FilteringType filter = FilteringType::None;
    std::vector<AnalyticProvider> providers;
    // For a default event: its model's type.
    const std::type_info* defaultModel = nullptr;
};

// Keeps both kinds of event in one list, in the order of the calls, so a test can check how they
// interleave. A named event leaves defaultModel null; a default event has an empty name and no
// parameters.
class RecordingAnalytics final : public Drapo::Api::Analytics::IAnalyticService
{
public:
    Platform::Task<> Initialize() override { co_return; }
    void LogEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                  FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices) override
    {
        SentEvent event{eventName, std::nullopt, sendingFilter, statServices};
        // Copies the parameters, because the pointer is only lent for the call and the test reads
        // them later.
        if (eventData != nullptr)
            event.parameters = *eventData;
        sent.push_back(std::move(event));
    }
    void LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model, FilteringType sendingFilter,
                         const std::vector<AnalyticProvider>& statServices) override
    {
        SentEvent event{"", std::nullopt, sendingFilter, statServices};
        // For a polymorphic model, typeid on the reference gives the concrete class, not the
        // interface. Only that type is kept; the model's contents are not recorded.
        event.defaultModel = &typeid(model);
        sent.push_back(std::move(event));
    }

    std::vector<SentEvent> sent;
};

// Writes all operations to a single list, so their order across different properties can be
// checked too. Nothing is applied: an Add after a Set shows up as two calls, not as a sum.
class RecordingProperties final : public Drapo::Api::Analytics::IUserPropertyService
{
public:
    void Set(const std::string& property, const AnalyticsValue& value) override
    {
        calls.push_back({"Set", property, value});
    }
    void SetOnce(const std::string& property, const AnalyticsValue& value) override
    {
        calls.push_back({"SetOnce", property, value});
    }
    void Append(const std::string& property, const AnalyticsValue& value) override
    {
        calls.push_back({"Append", property, value});
    }
    void Add(const std::string& property, const AnalyticsValue& value) override
    {
        calls.push_back({"Add", property, value});
    }
    // There is no value to record, so the call holds a default AnalyticsValue; an expected Unset
    // must hold the same.
    void Unset(const std::string& property) override { calls.push_back({"Unset", property, {}}); }

    struct Call
    {
        std::string operation;
        std::string property;
        AnalyticsValue value;
        // Compares operation, property and value, which lets a test compare the whole list with an
        // expected one.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

class FakeDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    // Only the id can be set by a test; the other two parts are value-initialised.
    Framework::Device::DeviceInformation DeviceInformation() override { return {id, {}, {}}; }
    std::string id = "device-7";
};

// Permission is whatever the test sets: RequestPermission() does not change it. Scheduled
// notifications are dropped.
class FakeMessaging final : public Drapo::Api::Messaging::IMessagingService
{
public:
    Platform::Task<> Initialize(bool) override { return Platform::Task<>::CompletedTask(); }
    void ScheduleNotification(const Drapo::Api::Messaging::LocalNotificationData&, Platform::DateTime, bool) override {}
    bool GetPermission() override { return permission; }
    void RequestPermission() override {}
    // The handler is not kept, so no message ever reaches it, and the returned handle has nothing
    // to release.
    Platform::Disposable OnMessageReceive(MessageHandler) override { return {}; }
    bool permission = true;
};

class FakeAtt final : public Drapo::Api::Analytics::IAttRequest
{
public:
    Drapo::Api::Analytics::TrackingStatus GetStatus() override
    {
        // Fixed, so code under test sees a platform without tracking consent, and a request does
        // not alter that.
        return Drapo::Api::Analytics::TrackingStatus::PlatformNotSupport;
    }
    Platform::Task<> TryRequestAtt() override { return Platform::Task<>::CompletedTask(); }
};

class FakeSelectedChallenge final : public Drapo::ApplicationLayer::UserServices::ISelectedChallengeService
{
public:
    using Challenge = std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>;
    // Null until a challenge is set, which is how a test shows that none is selected.
    Challenge SelectedChallenge() const override { return challenge; }
    void SetSelectedChallenge(Challenge selected) override { challenge = std::move(selected); }
    Challenge challenge;
};

using FakeStreaks = Support::Fakes::FakeStreaksService;

class FakeUserAgent final : public Drapo::Api::Analytics::IUserAgentProvider
{
public:
    bool TryGet(std::string& userAgent) override
    {
        // The caller's string is overwritten even on failure, so it never keeps an old value. The
        // result depends on whether text is set, not on its length: an empty string that was set
        // still returns true.
        userAgent = text.value_or("");
        return text.has_value();
    }
    std::optional<std::string> text;
};

// The server's analytics side: counts the collect calls.
class CountingServerAnalytics final : public Drapo::Shared::IServerAnalytics
{
public:
    Platform::Task<>
    CollectEvents(std::optional<Drapo::Shared::Models::Users::Requests::CollectEventsRequest>) override
    {
        // Counts calls, not events, and ignores the request's contents. CollectInstallationId()
        // below leaves the counter alone.
        ++collects;
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<Drapo::Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
    CollectInstallationId(
        std::optional<Drapo::Shared::Models::Users::Requests::InstallationDataAnalyticsCollectRequest>)
        override
    {
        co_return Drapo::Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse{};
    }
    int collects = 0;
};

// "key:Kind" for every entry, in order: the shape of a map.
inline std::string Shape(const AnalyticsParameters& parameters)
{
    // Indexed by the numeric value of the kind, so the names must stand in the order of that
    // enumeration, and a kind added there needs its name at the same position here. There is no
    // range check.
    static const char* const kinds[] = {"null", "int",  "long", "float", "double", "bool", "text",
                                        "enum", "guid", "ints", "texts", "int?",   "ints?"};
    std::string shape;
    for (const auto& [key, value] : parameters)
    {
        // Puts a space before every entry but the first, since an entry adds at least a colon. An
        // int under "id" and a text under "name" give "id:int name:text"; an empty map gives an
        // empty string.
        if (!shape.empty())
            shape += ' ';
        shape += key + ":" + kinds[static_cast<int>(value.GetKind())];
    }
    return shape;
}

} // namespace AnalyticsTests
