/*
 * Turns each game action into an analytics event: a Track method picks the name, the parameters
 * and the sinks, and Send hands them to the dispatcher. The parameters start from one of three
 * sets: the full one with balances and season, the stripped one with session and profile ids, or
 * the boot one with progress values. SendBasic and SendStripped then lay the event's own values
 * over their set. Methods with conditional keys fill the map themselves and call Send directly.
 * TrackInitStart also writes the first-launch mark to PlayerPrefs, which outlasts the session.
 */
#include "Services/Analytics/GameEventsService.h"

#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Text/EnumTraits.h"
#include "Services/DressUp/Look.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Drapo::ApplicationLayer::Analytics
{

namespace
{

using Api::Analytics::AnalyticProvider;
using Api::Analytics::AnalyticsValue;
using Api::Analytics::FilteringType;
using Shared::Models::Balance::Currency;
using Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel;
using Shared::Models::Rewards::Responses::UserRewardModel;
using OnboardingSteps = Shared::Models::Users::Bidirectional::OnboardingSteps;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives the lower-case form of an enumerator's name, used both as a value and as part of a key or
// event name. Renaming such an enumerator therefore changes what is sent.
template <typename E> std::string LowerName(E value)
{
    return Lower(Platform::Text::EnumToString(value));
}

// The switch has no default, so a compiler can warn when an enumerator is added without a text. A
// value outside the list ends at "unknown".
const char* ContactPlaceText(Api::Support::ContactPlace place)
{
    switch (place)
    {
    case Api::Support::ContactPlace::Loading:
        return "loading";
    case Api::Support::ContactPlace::Profile:
        return "profile";
    case Api::Support::ContactPlace::Purchase:
        return "purchase";
    }
    return "unknown";
}

// One decimal place, a midpoint to the even neighbour (12.25 gives 12.2, 12.75 gives 12.8).
double RoundToOneDecimal(double value)
{
    // nearbyint follows the current floating-point rounding mode, which by default takes a
    // midpoint to the even number: 12.25 becomes 122.5, then 122, then 12.2. std::round would give
    // 12.3 here, as it moves midpoints away from zero.
    return std::nearbyint(value * 10.0) / 10.0;
}

} // namespace

// The last two arguments are moved into the base class and are empty afterwards. Code in this
// class reaches the cache through CacheService().
GameEventsService::GameEventsService(
    std::shared_ptr<Api::Analytics::IAnalyticService> analyticService,
    std::shared_ptr<::Framework::Wallet::IWallet> wallet,
    std::shared_ptr<UserServices::IUserProfile> userProfile,
    std::shared_ptr<UserServices::IUserData> userData,
    std::shared_ptr<UserServices::ISessionService> sessionService,
    std::shared_ptr<Api::Analytics::IGamePropertyService> userPropertyService,
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformationProvider,
    std::shared_ptr<Api::Messaging::IMessagingService> messagingService,
    std::shared_ptr<Api::Analytics::IAttRequest> attRequest,
    std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
    std::shared_ptr<Scenes::ISceneService> sceneService,
    std::shared_ptr<Api::Rewards::IStreaksService> streaksService,
    std::shared_ptr<CustomAnalytic> customAnalytic,
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<Api::Analytics::IUserAgentProvider> userAgentProvider,
    std::shared_ptr<StarPass::IStarPassService> starPassService,
    std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
    std::shared_ptr<Cache::ICacheService> cacheService)
    : GameEventsBase(std::move(eventParametersService), std::move(cacheService)),
      _analyticService(std::move(analyticService)), _wallet(std::move(wallet)),
      _userProfile(std::move(userProfile)), _userData(std::move(userData)),
      _sessionService(std::move(sessionService)), _userPropertyService(std::move(userPropertyService)),
      _deviceInformationProvider(std::move(deviceInformationProvider)),
      _messagingService(std::move(messagingService)), _attRequest(std::move(attRequest)),
      _selectedChallengeService(std::move(selectedChallengeService)), _sceneService(std::move(sceneService)),
      _streaksService(std::move(streaksService)), _customAnalytic(std::move(customAnalytic)),
      _dressUpService(std::move(dressUpService)), _userClothesService(std::move(userClothesService)),
      _tutorialService(std::move(tutorialService)), _userAgentProvider(std::move(userAgentProvider)),
      _starPassService(std::move(starPassService))
{
}

void GameEventsService::Initialize()
{
    // The dispatcher does not know this sink, so the service that holds it starts it. Forget drops
    // the task instead of awaiting it, and the sink's task is already complete when it is
    // returned.
    _customAnalytic->Initialize().Forget();
}

// ---- Parameter sets ----

int GameEventsService::ProfileId() const
{
    // Read once into a local, so that the test and the access see the same profile. No profile is
    // reported as 0, which keeps the value a number in each set that uses it.
    auto profile = _userData->Profile();
    return profile ? profile->ProfileId() : 0;
}

// Reads the stored id and needs no profile object. With nothing stored the result is 0, the same
// as ProfileId gives without a profile.
int GameEventsService::CachedProfileId() const
{
    return _userData->CachedProfileId().value_or(0);
}

// Hides the base class's method of the same name, which is not virtual: calls inside this class
// get this larger set, while a call through the base gets the one from IEventParametersService.
GameEventsService::AnalyticsParameters GameEventsService::GetBasicParameters() const
{
    AnalyticsParameters parameters;
    parameters.Set("user_level", static_cast<int32_t>(_userProfile->Level()));
    parameters.Set("profile_id", static_cast<int32_t>(ProfileId()));
    parameters.Set("closet_value", static_cast<int32_t>(_userProfile->ClosetValue()));
    parameters.Set("current_diamonds_balance", _wallet->GetAmountOf(Currency::Diamond));
    parameters.Set("current_keys_balance", _wallet->GetAmountOf(Currency::Key));
    parameters.Set("current_coins_balance", _wallet->GetAmountOf(Currency::Coin));
    parameters.Set("current_ironsource_balance", _wallet->GetAmountOf(Currency::IronSource));
    parameters.Set("current_tapjoy_balance", _wallet->GetAmountOf(Currency::Tapjoy));
    parameters.Set("current_zuda_marketplace_balance", _wallet->GetAmountOf(Currency::ZUDA));
    parameters.Set("session_number", static_cast<int32_t>(_sessionService->SessionNumber()));
    // The season is read once, so that the stars and the id below belong to the same season.
    // Without a season both keys are still sent, as 0. Claimed stars of 3.14 go out as 3.1.
    auto season = _starPassService->CurrentSeasonModel();
    parameters.Set("starpass_value", season ? RoundToOneDecimal(season->ClaimedUserStars) : 0.0);
    parameters.Set("season_id", static_cast<int32_t>(season ? season->Id : 0));
    std::string userAgent;
    // The agent is optional: when TryGet returns false the key is left out, not sent as an empty
    // text.
    if (_userAgentProvider->TryGet(userAgent))
        parameters.Set("user_agent_header", std::move(userAgent));
    return parameters;
}

// Leaves out level, balances and season, and adds the cached id beside the current one. With no
// profile loaded and a cached id of 42, the event carries profile_id 0 and cache_profile_id 42, so
// the player can still be told.
GameEventsService::AnalyticsParameters GameEventsService::GetStrippedBasicParameters() const
{
    AnalyticsParameters parameters;
    parameters.Set("session_number", static_cast<int32_t>(_sessionService->SessionNumber()));
    parameters.Set("profile_id", static_cast<int32_t>(ProfileId()));
    parameters.Set("cache_profile_id", static_cast<int32_t>(CachedProfileId()));
    return parameters;
}

// Level and tutorial state are arguments, so the caller decides where they come from:
// TrackInitStart reads them from the services, while TrackLoadingBootSteps passes on what it was
// given.
GameEventsService::AnalyticsParameters
GameEventsService::GetBootProgressParameters(std::optional<int64_t> stageTime, int profileLevel,
                                             bool tutorialActive, OnboardingSteps step) const
{
    AnalyticsParameters parameters;
    parameters.Set("session_number", static_cast<int32_t>(_sessionService->SessionNumber()));
    parameters.Set("profile_id", static_cast<int32_t>(ProfileId()));
    parameters.Set("cache_profile_id", static_cast<int32_t>(CachedProfileId()));
    // Only nullopt leaves the key out; a measured time of 0 is still sent as 0.
    if (stageTime)
        parameters.Set("stage_time", *stageTime);
    parameters.Set("profile_level", static_cast<int32_t>(profileLevel));
    parameters.Set("tutorial_active", tutorialActive);
    // The step is stored as the enumeration itself, not as its name, unlike the enumerations that
    // other events pass through EnumToString.
    parameters.Set("tutorial_state", step);
    parameters.Set("player_id", _deviceInformationProvider->DeviceInformation().Id());
    return parameters;
}

void GameEventsService::SetChallengeId(int challengeId, AnalyticsParameters& basicParameters)
{
    basicParameters.Set("challenge_id", static_cast<int32_t>(challengeId));
}

void GameEventsService::AddOpenChallenges(AnalyticsParameters& basicParameters) const
{
    auto challenge = _selectedChallengeService->SelectedChallenge();
    // Without a selected challenge, or with one whose id is -2, the event goes out without
    // challenge_id.
    if (challenge && challenge->Id != -2)
        SetChallengeId(challenge->Id, basicParameters);
}

// Unwraps each level's reward and skips levels without one. The pointers aim into starPassRewards
// and are used only during this call. Only currency amounts are reported: items among the rewards
// add nothing here.
void GameEventsService::SetStarPassCurrencyRewards(
    AnalyticsParameters& parameters, const List<StarPassSeasonLevelRewardModel>& starPassRewards) const
{
    std::vector<const RewardModel*> rewards;
    if (!starPassRewards.IsNull())
        for (const auto& levelReward : *starPassRewards)
            if (!levelReward.Reward.IsNull())
                rewards.push_back(&*levelReward.Reward);
    SetCurrencyRewards(parameters, rewards);
}

// Tests only that the mark exists; its value does not matter. Clearing the stored preferences
// makes this true again.
bool GameEventsService::IsLaunchFirstTime()
{
    return !Platform::Engine::PlayerPrefs::HasKey(
        ::Framework::Storage::LocalStorageKeys::Ints::FirstLaunchAppeared);
}

// Named events of this class leave through here. Any value other than All takes the second branch,
// which excludes AppsFlyer. The map is passed by address and, when it comes from SendBasic or
// SendStripped, is a local that is gone once they return.
void GameEventsService::Send(const std::string& eventName, const AnalyticsParameters& parameters, Sinks sinks)
{
    if (sinks == Sinks::All)
        _analyticService->LogEvent(eventName, &parameters, FilteringType::None, {});
    else
        _analyticService->LogEvent(eventName, &parameters, FilteringType::ExcludeServices,
                                   {AnalyticProvider::AppsFlyer});
}

// The own parameters are taken by value so that their values can be moved into the map. They go in
// after the basic set, so where both hold a key, the event's own value is the one sent.
void GameEventsService::SendBasic(const std::string& eventName, Sinks sinks, AnalyticsParameters own)
{
    AnalyticsParameters parameters = GetBasicParameters();
    for (auto& [key, value] : own)
        parameters.Set(key, std::move(value));
    Send(eventName, parameters, sinks);
}

// Lays the own parameters over the stripped set in the same order as SendBasic, without asking the
// wallet or the season service.
void GameEventsService::SendStripped(const std::string& eventName, Sinks sinks, AnalyticsParameters own)
{
    AnalyticsParameters parameters = GetStrippedBasicParameters();
    for (auto& [key, value] : own)
        parameters.Set(key, std::move(value));
    Send(eventName, parameters, sinks);
}

// Layers the map in a fixed order: basic set, challenge id, the caller's extras, then the two
// totals. Both totals are written even when zero: a purchase for 50 diamonds sends
// spend_diamond_currency 50 and spend_coin_currency 0.
GameEventsService::AnalyticsParameters
GameEventsService::TransactionParameters(int challengeId, const AnalyticsParameters* additionalParams,
                                         int diamonds, int coins) const
{
    AnalyticsParameters parameters = GetBasicParameters();
    SetChallengeId(challengeId, parameters);
    // Null means no extras. The map is const and its values are not moved, so the caller can go on
    // using it.
    if (additionalParams != nullptr)
        for (const auto& [key, value] : *additionalParams)
            parameters.Add(key, value);
    parameters.Set(SpendCurrencyFormat(Currency::Diamond), static_cast<int32_t>(diamonds));
    parameters.Set(SpendCurrencyFormat(Currency::Coin), static_cast<int32_t>(coins));
    return parameters;
}

// Describes an exchange by its two sides, what is paid and what is received. Paying 10 diamonds
// for 500 coins gives spend_diamond_currency 10 and get_coin_currency 500.
GameEventsService::AnalyticsParameters
GameEventsService::ExchangeParameters(const Shared::Models::Balance::MerchandiseModel& model) const
{
    AnalyticsParameters parameters = GetBasicParameters();
    AddOpenChallenges(parameters);
    parameters.Set(SpendCurrencyFormat(model.Currency), static_cast<int32_t>(model.Price));
    parameters.Set(GetCurrencyFormat(model.MerchandiseCurrency),
                   static_cast<int32_t>(model.MerchandiseAmount));
    return parameters;
}

// ---- Start, session, sign-in and diagnostics ----

void GameEventsService::TrackInitStart()
{
    // Both conditions are needed: the session number alone would let a repeated call in session 1
    // through, and the mark stops that.
    if (_sessionService->SessionNumber() == 1 && IsLaunchFirstTime())
    {
        // NOTE: the mark goes to the engine's store before the event, so that a failing sink
        // cannot make the next call count as a first launch again.
        Platform::Engine::PlayerPrefs::SetInt(
            ::Framework::Storage::LocalStorageKeys::Ints::FirstLaunchAppeared, 1);
        AnalyticsParameters first;
        // The condition above has fixed the number at 1, so it is not read again. The event
        // carries this one key and none of the usual sets.
        first.Set("session_number", int32_t{1});
        Send("launch_first_time", first, Sinks::All);
        // The tracking permission belongs to iOS, so other platforms send no result. Being inside
        // the first-launch block, the event goes out at most once per mark.
        if (Platform::Engine::Application::Platform() == Platform::Engine::RuntimePlatform::IPhonePlayer)
        {
            AnalyticsParameters att;
            // There are two outcomes only: every status except Authorized is sent as "decline".
            att.Set("status", _attRequest->GetStatus() == Api::Analytics::TrackingStatus::Authorized
                                  ? "success"
                                  : "decline");
            Send("att_pop_up_result", att, Sinks::AllButAttribution);
        }
    }
    // Outside the block, so it is sent on every call, and after the first-launch events when there
    // are any. No stage has been measured at this point, so nullopt leaves stage_time out.
    Send("build_init_start",
         GetBootProgressParameters(std::nullopt, _userProfile->Level(), _tutorialService->Available(),
                                   _tutorialService->OnboardingStep()),
         Sinks::All);
}

void GameEventsService::TrackLaunch()
{
    // A default event is a typed model without a name or parameter map, so it goes to
    // LogDefaultEvent directly and not through Send.
    _analyticService->LogDefaultEvent(::Framework::Analytics::DefaultEvents::Model::OpenApplicationModel(),
                                      FilteringType::None, {});
    SendBasic("launch_start", Sinks::All);
    // Takes the permission as it is at this launch, so a change made since the last one reaches
    // the user property now.
    _userPropertyService->PushNotification(_messagingService->GetPermission());
    // Both bounds are exclusive: 23.5 or 47.9 hours after the first open qualify, exactly 23 or 48
    // do not. A device clock set back before the first open gives a negative number and no event.
    const double hours = (Platform::Engine::WallClock::Now() - _sessionService->FirstOpenTime()).TotalHours();
    if (hours > 23 && hours < 48)
        _analyticService->LogDefaultEvent(::Framework::Analytics::DefaultEvents::Model::FirstDayRetention(),
                                          FilteringType::None, {});
}

void GameEventsService::TrackBootError(BootErrorType errorType,
                                       Platform::Engine::NetworkReachability networkReachability,
                                       bool isInternetReachable, const std::string& bootStepName,
                                       const std::string& errorMessage)
{
    // The engine's reachability and the caller's own check are sent side by side, since they can
    // disagree. The check goes out as the text "True" or "False", not as a boolean like
    // tutorial_active.
    SendBasic("boot_fail", Sinks::AllButAttribution,
              {{"type", Platform::Text::EnumToString(errorType)},
               {"step", bootStepName},
               {"message", errorMessage},
               {"reachability", Platform::Engine::NetworkReachabilityName(networkReachability)},
               {"is_internet_reachable", isInternetReachable ? "True" : "False"}});
}

void GameEventsService::TrackLoginScreenOpen(LoginPlace loginPlace)
{
    SendBasic("login_screen_open", Sinks::All, {{"place", LoginPlaceText(loginPlace)}});
}

// Uses the event name and place of TrackLoginScreenOpen on the stripped set, so login_screen_open
// arrives in two shapes, here without level and balances but with cache_profile_id.
void GameEventsService::TrackLoginScreenOpenOnBoot(LoginPlace loginPlace)
{
    SendStripped("login_screen_open", Sinks::All, {{"place", LoginPlaceText(loginPlace)}});
}

void GameEventsService::TrackLoginClick(LoginPlace place, const std::string& provider)
{
    // The map is built here instead of in SendBasic because it can be sent a second time under
    // another name, with the same values.
    AnalyticsParameters parameters = GetBasicParameters();
    parameters.Set("place", LoginPlaceText(place));
    parameters.Set("auth_provider", provider);
    Send("login_click", parameters, Sinks::All);
    if (place == LoginPlace::StartScreen && IsLaunchFirstTime())
        Send("login_click_main", parameters, Sinks::All);
}

// Shares the name login_click with TrackLoginClick, so only the place and provider passed in tell
// the two apart. The variant used on boot has an event name of its own.
void GameEventsService::TrackLoginScreenContinueAsGuest(LoginPlace loginPlace, const std::string& provider)
{
    SendBasic("login_click", Sinks::All,
              {{"place", LoginPlaceText(loginPlace)}, {"auth_provider", provider}});
}

void GameEventsService::TrackLoginScreenContinueAsGuestOnBoot(LoginPlace loginPlace,
                                                              const std::string& provider)
{
    SendStripped("login_screen_new_game_start_click", Sinks::All,
                 {{"place", LoginPlaceText(loginPlace)}, {"auth_provider", provider}});
}

// Sends an empty map: no service is read, and the event has neither session number nor profile id.
void GameEventsService::TrackSessionStart()
{
    Send("session_start", AnalyticsParameters(), Sinks::All);
}

void GameEventsService::TrackSessionEnds()
{
    SendBasic("session_end", Sinks::All);
}

// The caller names the event and supplies the time, which fills the optional, so stage_time is
// present in each of these events.
void GameEventsService::TrackLoadingBootSteps(const std::string& eventName, int64_t executionMilliseconds,
                                              int profileLevel, bool tutorialActive,
                                              OnboardingSteps onboardingStep)
{
    Send(eventName,
         GetBootProgressParameters(executionMilliseconds, profileLevel, tutorialActive, onboardingStep),
         Sinks::AllButAttribution);
}

void GameEventsService::TrackWebErrorRetryClick()
{
    SendBasic("web_error_retry_click", Sinks::All);
}

// The four restart and reinstall events use the stripped set, so reporting an error screen reads
// no balances, level or season.
void GameEventsService::TrackLoadingErrorRestartScreenOpen(const std::string& place)
{
    SendStripped("restart_screen_open", Sinks::AllButAttribution, {{"place", place}});
}

void GameEventsService::TrackLoadingErrorRestartScreenClick(const std::string& place)
{
    SendStripped("restart_screen_click", Sinks::AllButAttribution, {{"place", place}});
}

void GameEventsService::TrackLoadingErrorReinstallScreenOpen(const std::string& place)
{
    SendStripped("reinstall_screen_open", Sinks::AllButAttribution, {{"place", place}});
}

void GameEventsService::TrackLoadingErrorReinstallScreenSendClick(const std::string& place)
{
    SendStripped("reinstall_screen_send_click", Sinks::AllButAttribution, {{"place", place}});
}

// Only gaining focus is reported; losing it sends nothing.
void GameEventsService::OnFocusChanged(bool isFocused)
{
    if (isFocused)
        SendStripped("debug_focused", Sinks::AllButAttribution);
}

// The look's id is passed as a GUID value, and CustomAnalytic::ToData is what writes it as a
// string. The time goes out under "duration", in milliseconds.
void GameEventsService::TrackUploadingImageLook(int milliseconds, int imageSize, const Platform::Guid& lookId)
{
    SendStripped("debug_uploaded_image_look", Sinks::AllButAttribution,
                 {{"duration", static_cast<int32_t>(milliseconds)},
                  {"image_size", static_cast<int32_t>(imageSize)},
                  {"look_id", lookId}});
}

// The state is carried by the event name, so no parameter repeats it: true sends the "is_active"
// event, false the "is_ended" one.
void GameEventsService::TrackReconnect(bool isActive)
{
    SendStripped(isActive ? "debug_reconnect_is_active" : "debug_reconnect_is_ended",
                 Sinks::AllButAttribution);
}

void GameEventsService::TrackReload()
{
    SendStripped("debug_reloading", Sinks::All);
}

void GameEventsService::RegisterOnCustomAttributionData() {}

// ---- Challenge, dress-up, level and profile ----

void GameEventsService::TrackChallengeStart(int challengeId)
{
    SendBasic("challenge_start", Sinks::All, {{"challenge_id", static_cast<int32_t>(challengeId)}});
}

void GameEventsService::TrackCardChallengeClick(int challengeId)
{
    SendBasic("card_challenge_click", Sinks::AllButAttribution,
              {{"challenge_id", static_cast<int32_t>(challengeId)}});
}

void GameEventsService::DressCode(int challengeId)
{
    SendBasic("dress_code_click", Sinks::AllButAttribution,
              {{"challenge_id", static_cast<int32_t>(challengeId)}});
}

void GameEventsService::WrongDressCode(int challengeId)
{
    SendBasic("challenge_wrong_dress_code", Sinks::AllButAttribution,
              {{"challenge_id", static_cast<int32_t>(challengeId)}});
}

void GameEventsService::TrackBoughtChallengeClothes(int challengeId,
                                                    const AnalyticsParameters* additionalParams,
                                                    int totalDiamonds, int totalCoins)
{
    auto parameters = TransactionParameters(challengeId, additionalParams, totalDiamonds, totalCoins);
    // The scene open at the moment of the call picks the name: Profile gives the profile event,
    // and any other scene counts as the challenge. The challenge id is sent under both names.
    const bool profile = _sceneService->CurrentScene() == Scenes::TypedScene::Profile;
    Send(profile ? "profile_buy_clothes" : "challenge_buy_clothes", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackRenewChallengeClothes(int challengeId,
                                                   const AnalyticsParameters* additionalParams,
                                                   int priceInDiamonds, int priceInCoins)
{
    auto parameters = TransactionParameters(challengeId, additionalParams, priceInDiamonds, priceInCoins);
    // Chooses by the current scene as for a purchase, so renewals can be compared with purchases
    // from the same place.
    const bool profile = _sceneService->CurrentScene() == Scenes::TypedScene::Profile;
    Send(profile ? "profile_renew_clothes" : "challenge_renew_clothes", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackSubmitChallenge(int challengeId, int userStreak, const List<int>& usedStickerIds)
{
    AnalyticsParameters parameters = GetBasicParameters();
    // The look can be missing. Its clothes and tattoos are then empty, while the stickers, which
    // come from the argument, are still reported and the event is still sent.
    auto look = _dressUpService->CurrentLook();

    EventItemGroup clothes{EventItemTypes::Clothes, {}};
    EventItemGroup stickers{EventItemTypes::Sticker, {}};
    EventItemGroup tattoos{EventItemTypes::Tattoo, {}};
    if (look)
    {
        // The null test comes first, so that ItemDirty gets a real item. Clothes it reports as
        // dirty are left out of the arrays, and so of the glam sum below as well.
        for (const auto& item : look->Items())
            if (item && !_userClothesService->ItemDirty(*item))
                clothes.Items.push_back(ToItem(*item));
        for (const auto& tattoo : look->Tattoos())
            if (tattoo)
                tattoos.Items.push_back(ToItem(*tattoo));
    }
    // An id used twice gives two entries, as the list is not reduced to distinct stickers. An id
    // that the cache does not hold gives none.
    if (!usedStickerIds.IsNull())
        for (int id : *usedStickerIds)
            if (auto sticker = CacheService()->GetStickerById(id))
                stickers.Items.push_back(ToItem(*sticker));

    // Clothes and stickers count towards the sum, tattoos do not. Two clothes priced 100 and 50
    // and a sticker priced 20 give 170 and three currency names, clothes first.
    int32_t glamSum = 0;
    std::vector<std::string> glamCurrencies;
    for (const auto* group : {&clothes, &stickers})
        for (const auto& item : group->Items)
        {
            glamSum += item.Price;
            glamCurrencies.push_back(item.Currency);
        }
    // Has to come after the glam loop, because the move empties the groups that loop reads. Kinds
    // without items are dropped so that no empty arrays are sent; the others keep the order
    // clothes, stickers, tattoos.
    std::vector<EventItemGroup> groups;
    for (auto* group : {&clothes, &stickers, &tattoos})
        if (!group->Items.empty())
            groups.push_back(std::move(*group));

    SetChallengeId(challengeId, parameters);
    parameters.Set("streak_number", static_cast<int32_t>(userStreak));
    // The sticker ids come without amounts, so false keeps sticker_amount out of this event.
    SetItemArrays(parameters, groups, false);
    // The sum is sent as an array of one element, and also when nothing was counted: then it is
    // [0] beside an empty list of currencies.
    parameters.Set("glam_point_sum", std::vector<int32_t>{glamSum});
    parameters.Set("glam_point_currency", std::move(glamCurrencies));
    Send("challenge_ready_confirm", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId)
{
    AnalyticsParameters parameters = GetBasicParameters();
    // Without a challenge the key is left out, so that a click made elsewhere is not counted under
    // a challenge 0.
    if (challengeId)
        SetChallengeId(*challengeId, parameters);
    parameters.Set("clothes_id", static_cast<int32_t>(clothesId));
    Send("shop_link_click", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackVotingResultCollect(
    const Shared::Models::Rewards::Responses::UserChallengeResponse& model, const List<RewardModel>& rewards)
{
    AnalyticsParameters parameters = GetBasicParameters();
    // A reply without its challenge leaves the id out.
    if (!model.Challenge().IsNull())
        SetChallengeId(model.Challenge()->Id, parameters);
    // Without a result the key stays and its value is null, which keeps "no score" distinct from a
    // score of 0.
    parameters.Set("voting_score",
                   model.Result() ? AnalyticsValue(model.Result()->Stars) : AnalyticsValue(nullptr));
    AddRewardParams(parameters, rewards);
    Send("voting_bonus_collect", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackOpenLevelProgress()
{
    SendBasic("progress_button_click", Sinks::AllButAttribution);
}

void GameEventsService::TrackLevelUp(int level, const List<UserRewardModel>& rewards)
{
    // The level argument is not sent under a key of its own: user_level in the basic set comes
    // from the profile at this moment. The argument only decides on the extra event at the end.
    AnalyticsParameters parameters = GetBasicParameters();
    // Each entry wraps its reward, so the inner models are collected by address. They belong to
    // the caller's list, which outlives this call.
    std::vector<const RewardModel*> granted;
    if (!rewards.IsNull())
        for (const auto& reward : *rewards)
            if (!reward.Reward.IsNull())
                granted.push_back(&*reward.Reward);
    AddRewardParams(parameters, granted);
    Send("level_up", parameters, Sinks::All);
    // One level gets a second event whose name contains the number, in addition to level_up and
    // with the same map.
    if (level == ForceTrackedLevel)
        Send("level_up_" + std::to_string(ForceTrackedLevel), parameters, Sinks::All);
}

void GameEventsService::TrackOpenProfile(ProfileEnterFrom from)
{
    // The name keeps the enumerator's own capitals, while the place of the special offer event is
    // lower-cased. Texts already sent depend on that difference.
    SendBasic("profile_open_click", Sinks::AllButAttribution, {{"from", Platform::Text::EnumToString(from)}});
}

// ---- Economy, offers, partner walls and daily bonus ----

void GameEventsService::TrackOpenShop()
{
    AnalyticsParameters parameters = GetBasicParameters();
    // The challenge id is conditional, so the map is filled here and not through the fixed list
    // that SendBasic takes.
    AddOpenChallenges(parameters);
    Send("buy_menu_open", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackShopClickExchange(const Shared::Models::Balance::MerchandiseModel& model)
{
    // The click and the later success build their parameters separately, so each event shows the
    // balances at its own moment.
    Send("buy_menu_click_exchange", ExchangeParameters(model), Sinks::AllButAttribution);
}

void GameEventsService::TrackShopExchange(const Shared::Models::Balance::MerchandiseModel& model)
{
    Send("buy_menu_click_exchange_success", ExchangeParameters(model), Sinks::AllButAttribution);
}

void GameEventsService::TrackOpenSpecialOfferPopUp(PurchasePlace place, const List<RewardModel>& rewardModels)
{
    AnalyticsParameters parameters = GetBasicParameters();
    AddRewardParams(parameters, rewardModels);
    AddOpenChallenges(parameters);
    parameters.Set("place", LowerName(place));
    Send("offer_pop_up_open", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackDailyBonusReceived(const Shared::Models::Rewards::Responses::GiftResponse& model)
{
    AnalyticsParameters parameters = GetBasicParameters();
    AddRewardParams(parameters, model.Rewards());
    // The gift's type picks both the name and the sinks: the subscription gift is kept from
    // AppsFlyer, every other type goes to all. The reward parameters are the same in both.
    if (model.GiftType() == Shared::Models::Rewards::Responses::GiftType::DailyWithSubscription)
        Send("daily_bonus_double_boost_collect", parameters, Sinks::AllButAttribution);
    else
        Send("daily_bonus_pop_up_collect", parameters, Sinks::All);
}

void GameEventsService::TrackGetFreeDiamonds(Api::Bank::FreeOfferType freeOfferType, int diamondAmount,
                                             const std::string& placement, const std::string& partner)
{
    const std::string type = LowerName(freeOfferType);
    // Offer type and partner are part of the key as well as the value: a partner "abc" gives the
    // key "partner_abc" with the value "abc". A new partner or type therefore brings a new key.
    SendBasic("free_diamonds_get_click", Sinks::AllButAttribution,
              {{"reward_" + type, type},
               {"place", placement},
               {"partner_" + partner, partner},
               {GetCurrencyFormat(Currency::Diamond), static_cast<int32_t>(diamondAmount)}});
}

// Differs from the diamond event in more than the currency: it has no place or partner, and it
// also goes to AppsFlyer.
void GameEventsService::TrackGetFreeCoins(Api::Bank::FreeOfferType freeOfferType, int coinsAmount)
{
    const std::string type = LowerName(freeOfferType);
    SendBasic(
        "free_coins_get_click", Sinks::All,
        {{"reward_" + type, type}, {GetCurrencyFormat(Currency::Coin), static_cast<int32_t>(coinsAmount)}});
}

void GameEventsService::TrackWatchVideo(const std::string& partner, const std::string& place)
{
    // The partner is both key suffix and value, as in free_diamonds_get_click. The finish event
    // uses the same two keys, so start and end can be matched by them.
    SendBasic("watch_video_click", Sinks::AllButAttribution,
              {{"partner_" + partner, partner}, {"place", place}});
}

void GameEventsService::TrackEndAdsVideo(const std::string& partner, const std::string& place)
{
    SendBasic("watch_video_finish", Sinks::AllButAttribution,
              {{"partner_" + partner, partner}, {"place", place}});
}

void GameEventsService::TrackFlashSaleClick()
{
    SendBasic("clothes_flash_sale_click", Sinks::All);
}

// Tapjoy, Zuda and TapResearch each have an event name of their own, so the partner is not
// repeated as a parameter; only the place is.
void GameEventsService::TrackTapjoyClick(const std::string& place)
{
    SendBasic("tapjoy_button_click", Sinks::All, {{"place", place}});
}

void GameEventsService::TrackZudaClick(const std::string& place)
{
    SendBasic("zuda_button_click", Sinks::All, {{"place", place}});
}

void GameEventsService::TrackTapResearchClick(const std::string& place)
{
    SendBasic("tapresearch_button_click", Sinks::All, {{"place", place}});
}

// ---- Voting, streaks, season pass, rate-us, support, sharing, social, account deletion ----

void GameEventsService::TrackOpenVotingMainClick()
{
    SendBasic("voting_main_click", Sinks::AllButAttribution);
}

void GameEventsService::TrackVotingStartClick(int challengeId)
{
    SendBasic("voting_start_click", Sinks::AllButAttribution,
              {{"challenge_id", static_cast<int32_t>(challengeId)}});
}

void GameEventsService::TrackCloseVotingClick(int voteCount)
{
    SendBasic("voting_back_click", Sinks::AllButAttribution, {{"counter", static_cast<int32_t>(voteCount)}});
}

void GameEventsService::TrackVotingGetReward(int challengeId, const RewardModel* rewardModel, int voteCount)
{
    AnalyticsParameters parameters = GetBasicParameters();
    SetChallengeId(challengeId, parameters);
    parameters.Set("counter", static_cast<int32_t>(voteCount));
    // Without a reward or a currency no key can be formed, and the event goes out without one. A
    // currency without an amount still gets its key, with the empty optional as the value. One
    // reward needs no summing, so the value is set directly.
    if (rewardModel != nullptr && rewardModel->Currency)
        parameters.Set(GetCurrencyFormat(*rewardModel->Currency),
                       std::optional<int32_t>(rewardModel->CurrencyAmount));
    Send("voting_get_prize_double_boost", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackStreakButtonClick()
{
    SendBasic("streak_button_click", Sinks::AllButAttribution);
}

void GameEventsService::TrackBrokenStreakOpen(int streakNumber, Api::Rewards::StreakOpenPlace streakOpenPlace)
{
    SendBasic("streak_broken_pop_up_open", Sinks::AllButAttribution,
              {{"streak_number", static_cast<int32_t>(streakNumber)},
               {"from", Platform::Text::EnumToString(streakOpenPlace)}});
}

void GameEventsService::TrackGetStreakReward(const Shared::Models::Events::DrapoEvents& events,
                                             int challengeId)
{
    // Leaves before any parameters are read: without balance updates there is no reward to report,
    // and no event is sent.
    if (!events.BalanceUpdates.HasValue())
        return;
    AnalyticsParameters parameters = GetBasicParameters();
    SetChallengeId(challengeId, parameters);
    // Streaks the server has not sent yet, or no current streak, count as level 0.
    auto streaks = _streaksService->LocalUserStreak();
    // The && binds before the ?:, so both the streaks and the current streak are tested before the
    // level is read.
    const int level = streaks && streaks->CurrentStreak ? streaks->CurrentStreak->StreakLevel : 0;
    parameters.Set("streak_number", static_cast<int32_t>(level));
    // The reward is the difference between the two balances: diamonds going from 100 to 120 give
    // get_diamond_currency 20. Balances that did not change add no key.
    for (const auto& update : *events.BalanceUpdates)
        if (update.From != update.To)
            parameters.Set(GetCurrencyFormat(update.Currency), static_cast<int32_t>(update.To - update.From));
    Send("streak_get_reward", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackStarPassSeasonStartClick()
{
    SendBasic("starpass_season_start_click", Sinks::AllButAttribution);
}

void GameEventsService::TrackStarPassSeasonOverPopUp()
{
    SendBasic("starpass_season_over_pop_up_open", Sinks::AllButAttribution);
}

void GameEventsService::TrackStarPassSeasonOverGetReward(
    const List<StarPassSeasonLevelRewardModel>& rewardModels)
{
    AnalyticsParameters parameters = GetBasicParameters();
    SetStarPassCurrencyRewards(parameters, rewardModels);
    Send("starpass_season_over_get_reward", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackStarPassRewardCollectClick(
    const List<StarPassSeasonLevelRewardModel>& rewardModels)
{
    AnalyticsParameters parameters = GetBasicParameters();
    // Unwraps the levels as SetStarPassCurrencyRewards does, but passes the rewards to
    // AddRewardParams, so this event has the item arrays as well as the currency totals.
    std::vector<const RewardModel*> rewards;
    if (!rewardModels.IsNull())
        for (const auto& levelReward : *rewardModels)
            if (!levelReward.Reward.IsNull())
                rewards.push_back(&*levelReward.Reward);
    AddRewardParams(parameters, rewards);
    Send("starpass_reward_collect_click", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackRateUsOpen(Api::RateUs::RateUsPlacementType placementType, bool isCustom)
{
    SendBasic("rate_us_pop_up_open", Sinks::AllButAttribution,
              {{"open_from", Platform::Text::EnumToString(placementType)}, {"custom", isCustom}});
}

void GameEventsService::TrackRateUsClick(RateUsAction action)
{
    // The action is part of the event name, so each action is an event of its own, and a new
    // enumerator creates a new name without a change here.
    SendBasic("rate_us_pop_up_click_" + LowerName(action), Sinks::AllButAttribution);
}

void GameEventsService::TrackSupportButtonClick(Api::Support::ContactPlace contactPlace)
{
    // session_number is already in the basic set and is set again to the same source's value.
    // cache_profile_id is not in that set and has to be added, so that a player without a loaded
    // profile can still be identified.
    SendBasic("support_button_click", Sinks::AllButAttribution,
              {{"session_number", static_cast<int32_t>(_sessionService->SessionNumber())},
               {"cache_profile_id", static_cast<int32_t>(CachedProfileId())},
               {"support_place", ContactPlaceText(contactPlace)}});
}

void GameEventsService::TrackShare(const std::string& shareType, std::optional<int> challengeId)
{
    AnalyticsParameters parameters = GetBasicParameters();
    parameters.Set("share_type", shareType);
    // Something shared outside a challenge has no id, and the key is then missing instead of being
    // 0.
    if (challengeId)
        SetChallengeId(*challengeId, parameters);
    Send("share_event", parameters, Sinks::AllButAttribution);
}

void GameEventsService::TrackSocialOpen(const std::string& eventName)
{
    // The caller's text becomes the event name unchanged, so the set of names is decided where
    // this is called.
    SendBasic(eventName, Sinks::AllButAttribution);
}

void GameEventsService::TrackCrossPromoLinkOpen(const std::string& promoId)
{
    AnalyticsParameters parameters = GetBasicParameters();
    parameters.Add("cross_promo_id", promoId);
    Send("cross_promo_link_click", parameters, Sinks::All);
}

void GameEventsService::TrackDeleteAccountClick()
{
    // The four account deletion events differ only in their names, one per button, and each reads
    // the basic set afresh at its own click.
    SendBasic("delete_account_click", Sinks::AllButAttribution);
}

void GameEventsService::TrackDeleteAccountClickDelete()
{
    SendBasic("delete_account_click_delete", Sinks::AllButAttribution);
}

void GameEventsService::TrackDeleteAccountClickCancel()
{
    SendBasic("delete_account_click_cancel", Sinks::AllButAttribution);
}

void GameEventsService::TrackDeleteAccountOkClick()
{
    SendBasic("delete_account_click_ok", Sinks::AllButAttribution);
}

} // namespace Drapo::ApplicationLayer::Analytics
