/*
 * Runs the start-up exchange with the server and hands the reply to the game's services. A normal
 * or a tutorial request first sets the language and reads the cache state, then leaves its reply
 * in _data; the tutorial reply is converted to the normal shape, so later steps read one type. A
 * background fetch parks its reply in _backgroundCashedResponse until WaitBackgroundLoadingAsync
 * makes it the current _data. InitializeUserAsync and InitializeServices then spread _data, and
 * both throw if it is still null. The background fetch does not run InitializeBaseInfo itself: it
 * sends the language and cache state that an earlier request left in the members.
 */
#include "Services/API/InitializationApiService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Text/CultureInfo.h"

#include <array>
#include <utility>

namespace Drapo::ApplicationLayer::API
{

namespace
{

using namespace Shared::Models;
using Users::Responses::InitializationResponse;
using Users::Responses::TutorialInitializationResponse;
using Currency = Balance::Currency;

const std::string Tag(InitializationApiService::LogTag);

// The readings serve as start and end of a measured span. Without a current frame driver the
// result is 0, so a span measured wholly without one is 0 as well.
int64_t NowMs()
{
    auto* driver = Platform::FrameDriver::Current();
    return driver ? static_cast<int64_t>(driver->RealtimeSinceStartup().TotalMilliseconds()) : 0;
}

// Turns a null reply into an exception and passes any other pointer through, so callers can
// dereference the result at once. The text in what completes the message: "start-up reply" gives
// "The server sent an empty start-up reply."
template <typename T> std::shared_ptr<T> RequireValue(std::shared_ptr<T> value, const char* what)
{
    if (!value)
        throw Platform::InvalidOperationException(std::string("The server sent an empty ") + what + ".");
    return value;
}

} // namespace

// sessionService and deviceInformation are copied into their members and moved into
// _analyticsProvider. Members are initialised in the order of their declaration, not of this list,
// so _analyticsProvider has to be declared after _sessionService and _deviceInformation; otherwise
// those two would be copied from pointers already moved away.
InitializationApiService::InitializationApiService(
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Client::IServerConnection> connection,
    std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOfferService,
    std::shared_ptr<Cache::ICacheService> cacheService, std::shared_ptr<UserServices::ISessionService> sessionService,
    std::shared_ptr<UserServices::IFirstEnterService> firstEnterService,
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformation,
    std::shared_ptr<Shared::IServerInitialization> serverInitialization,
    std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironmentService,
    std::shared_ptr<Tutorial::ITutorialService> tutorialService, std::shared_ptr<UserServices::IUserProfile> userProfile,
    std::shared_ptr<UserServices::IUserData> userData, std::shared_ptr<::Framework::Wallet::IWallet> wallet,
    std::shared_ptr<UserServices::IUserLanguageService> userLanguageService,
    std::shared_ptr<DressUpServices::IDressCodeService> dressCodeService,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::vector<std::shared_ptr<IInitServicesCommandListener>> initializationListeners,
    std::vector<std::shared_ptr<IInitializeResponseListener>> serverInitializationListeners,
    std::shared_ptr<::Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics>
        collectLudorAnalytics,
    std::shared_ptr<FlashSaleService::ISaleService> saleService)
    : _logger(std::move(logger)), _connection(std::move(connection)), _specialOfferService(std::move(specialOfferService)),
      _cacheService(std::move(cacheService)), _sessionService(sessionService), _deviceInformation(deviceInformation),
      _serverInitialization(std::move(serverInitialization)),
      _challengeEnvironmentService(std::move(challengeEnvironmentService)), _tutorialService(std::move(tutorialService)),
      _userProfile(std::move(userProfile)), _userData(std::move(userData)), _wallet(std::move(wallet)),
      _userLanguageService(std::move(userLanguageService)), _dressCodeService(std::move(dressCodeService)),
      _gameEvents(std::move(gameEvents)), _initializationListeners(std::move(initializationListeners)),
      _serverInitializationListeners(std::move(serverInitializationListeners)),
      _collectLudorAnalytics(std::move(collectLudorAnalytics)), _saleService(std::move(saleService)),
      _analyticsProvider(std::move(sessionService), std::move(firstEnterService), std::move(deviceInformation))
{
}

// Compares the code exactly, case included: "uk" gives Uk, while "UK" or "ja" matches no row and
// gives Default. A new language needs a row here, and the array size 8 has to grow with it.
InitializationApiService::Language InitializationApiService::GetMutableLanguage(std::string_view twoLetterLanguage)
{
    static constexpr std::array<std::pair<std::string_view, Language>, 8> table{{
        {"en", Language::En},
        {"es", Language::Es},
        {"fr", Language::Fr},
        {"pt", Language::Pt},
        {"de", Language::De},
        {"it", Language::It},
        {"uk", Language::Uk},
        {"ru", Language::Ru},
    }};
    for (const auto& [code, language] : table)
        if (code == twoLetterLanguage)
            return language;
    return Language::Default;
}

// Every step reads members only: the service is a single instance that outlives its calls.
Platform::Task<> InitializationApiService::InitializeBaseInfo()
{
    _initLanguage = GetMutableLanguage(Platform::Text::CultureInfo::CurrentCulture().TwoLetterLanguageName());
    // Awaited before the callers send their request, so the connection has been given the same
    // language that the request carries.
    co_await _connection->SetLanguage(_initLanguage);
    // GetDataAsync reads the clothes refresh date and the synchronization data from this model.
    // The tutorial request does not send it, but a background fetch that follows the tutorial
    // does.
    _syncModel = _cacheService->PreInitializeCache();
}

Platform::Task<InitializationResponse> InitializationApiService::GetDataAsync()
{
    // Stays false outside the first session, where the question is not even asked and the await is
    // skipped.
    bool collectDeviceFacts = false;
    if (_sessionService->FirstSession())
        collectDeviceFacts = co_await _collectLudorAnalytics->ShouldCollectLudorAnalyticsAsync();

    Users::Requests::InitializationRequest request;
    request.IsFirstLaunch = _sessionService->NoLaunchesRegisteredYet();
    request.Language = _initLanguage;
    // Device facts need both the first session and a yes from the check above; the launch event
    // below needs the first session alone. IsFirstLaunch comes from a different question,
    // NoLaunchesRegisteredYet, so the two conditions should not be merged.
    if (collectDeviceFacts)
        request.LudorAnalyticsCollectRequest = _analyticsProvider.InitializationAnalytics();
    if (_sessionService->FirstSession())
        request.CollectEventsRequest = _analyticsProvider.CollectIosEvents();
    request.ActualClothesDate = _syncModel.ClothesSyncModel.RefreshDate();
    request.SynchronizationData = _syncModel.SynchronizationDataModel;
    const ::Framework::Device::DeviceInformation device = _deviceInformation->DeviceInformation();
    request.DeviceType = device.Type();
    request.DeviceTypes = device.Types();
    request.DeviceId = device.Id();
    request.GetSpecialOfferRequest = _specialOfferService->GetSpecialOfferRequest();

    auto reply = co_await _serverInitialization->InitializeClient(std::move(request));
    std::shared_ptr<InitializationResponse> value = RequireValue(reply.Value(), "start-up reply");
    // Moves the contents out of the shared reply object, which avoids copying a large model.
    // Nothing may read the reply through its pointer after this.
    co_return std::move(*value);
}

Platform::Task<> InitializationApiService::RequestInitializationAsync()
{
    co_await InitializeBaseInfo();
    InitializationResponse response = co_await GetDataAsync();
    // Reached only when the request succeeded. If anything above throws, _data keeps the value it
    // had before the call. The object is const from here on, as several services read it.
    _data = std::make_shared<const InitializationResponse>(std::move(response));
}

// The tutorial counterpart of RequestInitializationAsync. It sets up the challenge environment and
// the tutorial service straight from the reply, then converts what is left into _data. Convert
// moves the fields out, so everything that reads the tutorial reply has to come before it.
Platform::Task<> InitializationApiService::RequestTutorialInitializationAsync()
{
    co_await InitializeBaseInfo();

    Users::Requests::TutorialInitializationRequest request;
    request.IsFirstLaunch = _sessionService->NoLaunchesRegisteredYet();
    request.Language = _initLanguage;
    request.GetSpecialOfferRequest = _specialOfferService->GetSpecialOfferRequest();
    const ::Framework::Device::DeviceInformation device = _deviceInformation->DeviceInformation();
    request.DeviceType = device.Type();
    request.DeviceTypes = device.Types();

    auto reply = co_await _serverInitialization->InitializeTutorial(std::move(request));
    // Dereferencing copies the reply into a local object, which can then be edited and moved into
    // Convert.
    TutorialInitializationResponse tutorial = *RequireValue(reply.Value(), "tutorial start-up reply");
    // Convert edits the client services without a check of its own, so their absence has to stop
    // the start-up here.
    if (tutorial.ClientServicesInit.IsNull())
        throw Platform::InvalidOperationException("The tutorial start-up reply has no client services.");

    // Holds one environment or none. The service is initialised in both cases, with an empty list
    // when the reply has no model.
    std::vector<Dressup::Bidirectional::EnvironmentContentModel> environments;
    if (tutorial.ClientServicesInit->EnvironmentModel)
        environments.push_back(*tutorial.ClientServicesInit->EnvironmentModel);
    _challengeEnvironmentService->Initialize(environments);

    if (tutorial.TutorialData.IsNull())
        _tutorialService->SetTutorialData(std::nullopt);
    else
        _tutorialService->SetTutorialData(tutorial.TutorialData.Get());

    // The challenge is trimmed in place after the tutorial service has been given its data and
    // before Convert, so _data carries the trimmed challenge. Both levels are checked first, as
    // either the tutorial data or its challenge can be null.
    if (!tutorial.TutorialData.IsNull() && !tutorial.TutorialData->TutorialChallenge.IsNull())
        GetTutorialConditions(tutorial.TutorialData.Edit().TutorialChallenge.Edit());
    _data = std::make_shared<const InitializationResponse>(Convert(std::move(tutorial)));
}

// Clears the tag and keeps, in their order, the requirements whose filter has CategoryId 1. Of
// four requirements with the categories 1, 3, none (a null filter) and 1, the first and the last
// stay. A missing list stays missing, while a list with no match becomes empty.
void InitializationApiService::GetTutorialConditions(Rewards::Responses::ChallengeModel& challenge)
{
    challenge.Tag = std::string();
    if (!challenge.Requirements)
        return;
    std::vector<Rewards::Responses::ChallengeRequirementModel> kept;
    for (auto& requirement : *challenge.Requirements)
        if (!requirement.Filter.IsNull() && requirement.Filter->CategoryId == 1)
            kept.push_back(std::move(requirement));
    challenge.Requirements = std::move(kept);
}

// Regroups the tutorial reply into the shape of a normal one, moving each part out of the by-value
// parameter. ClientServicesInit must not be null, which the caller has checked. A field added to
// the normal reply has to be filled here too, or it keeps its default after a tutorial start.
InitializationResponse InitializationApiService::Convert(TutorialInitializationResponse tutorial)
{
    Users::Responses::ClientServicesDataModel& services = tutorial.ClientServicesInit.Edit();
    InitializationResponse response;
    response.Categories = std::move(services.Categories);
    response.Collections = std::move(services.Collections);
    response.Colors = std::move(services.Colors);
    response.Styles = std::move(services.Styles);
    response.TattooLocations = std::move(services.TattooLocations);

    const bool hasData = !tutorial.TutorialData.IsNull();
    if (hasData && tutorial.TutorialData->TutorialContent)
    {
        Users::Responses::ContentItemsData& content = *tutorial.TutorialData.Edit().TutorialContent;
        response.Makeups = std::move(content.Makeups);
        response.HairGroups = std::move(content.HairGroups);
        response.Stickers = std::move(content.Stickers);
        response.SkinTones = std::move(content.SkinTones);
        response.Clothes = std::move(content.Clothes);
        response.TattooCollections = std::move(content.TattooCollections);
    }
    else
    {
        // Without tutorial content these lists are marked as absent, which readers can tell from a
        // list that is present but empty.
        response.Makeups = std::nullopt;
        response.HairGroups = std::nullopt;
        response.Stickers = std::nullopt;
        response.SkinTones = std::nullopt;
        response.Clothes = std::nullopt;
        response.TattooCollections = std::nullopt;
    }

    response.OwnedHairIds = std::move(services.OwnedHairIds);
    response.OwnedMakeupIds = std::move(services.OwnedMakeupIds);
    response.OwnedTattooIds = std::move(services.OwnedTattooIds);
    response.OwnedClothesIds = std::move(services.OwnedClothesIds);
    response.OwnedStickerIds = std::move(services.OwnedStickerIds);
    response.ChallengeMetadata = std::move(services.ChallengeMetadata);
    response.DressupMetadata = std::move(services.DressupMetadata);
    response.LooksMetadata = std::move(services.LooksMetadata);
    response.Brands = std::move(services.Brands);
    response.InstallationData = std::move(services.InstallationData);
    response.LudorAnalyticsCollectResponse = std::move(services.LudorAnalyticsCollectResponse);
    response.ExchangeRates = std::move(services.ExchangeRates);
    response.Merchandises = std::move(services.Merchandises);
    response.FullUserDetails = std::move(services.FullUserDetails);
    response.Levels = std::move(services.Levels);
    response.NonClaimedLevelRewards = std::move(services.NonClaimedLevelRewards);
    response.UserStreak = std::move(services.UserStreak);
    response.StarPassData = std::move(services.StarPassData);
    response.DailyGiftInfo = std::move(services.DailyGiftInfo);
    response.Balance = std::move(services.Balance);
    response.HolidayGift = std::move(services.HolidayGift);
    response.StreaksRewards = std::move(services.StreaksRewards);
    response.InformationalPopupsResponse = std::move(services.InformationalPopupsResponse);
    response.SpecialOffers = std::move(services.SaveSpecialOffersResponse);

    // The three lists are absent here; the tutorial's single challenge goes into TutorialChallenge
    // and, once it has a result, into Unclaimed as well.
    Rewards::Responses::AllChallengesResponse challenges;
    challenges.Actual = std::nullopt;
    challenges.WaitingForResults = std::nullopt;
    challenges.Viewed = std::nullopt;
    Platform::Nullable<Rewards::Responses::ChallengeModel> challenge;
    std::optional<Rewards::Responses::UserChallengeResultModel> result;
    if (hasData)
    {
        challenge = std::move(tutorial.TutorialData.Edit().TutorialChallenge);
        result = std::move(tutorial.TutorialData.Edit().Result);
    }
    // Filled even without tutorial data, in which case it holds a null challenge and no result.
    // Both values are passed without a move because the unclaimed entry below may need them again.
    challenges.TutorialChallenge.emplace(challenge, result, std::nullopt);
    std::vector<Rewards::Responses::UserChallengeResponse> unclaimed;
    // A tutorial with a result gives one unclaimed entry. Without a result the list is present and
    // empty, not absent.
    if (hasData && result)
        unclaimed.emplace_back(challenge, result, std::nullopt);
    challenges.Unclaimed = std::move(unclaimed);
    response.Challenges = std::move(challenges);

    // These three take nothing from the tutorial reply and are explicitly absent in the converted
    // one.
    response.AllClothesHash = std::nullopt;
    response.SynchronizationData = std::nullopt;
    response.FlashSales = std::nullopt;
    return response;
}

Platform::Task<> InitializationApiService::RequestInitializationOnBackAsync()
{
    // Started without waiting (the boot's last step): the service lives while the request runs.
    auto self = shared_from_this();
    const int64_t start = NowMs();
    _logger->Log(Tag, "Start background init data loading");
    // Cleared before the fetch, because FetchInBackground does not throw when the request fails:
    // after it returns, this flag is the sign of success. A value left from an earlier run would
    // pass for one.
    _isBackgroundLoadingCompleted = false;
    co_await FetchInBackground();
    if (!_isBackgroundLoadingCompleted)
        co_return;
    _logger->Log(Tag, "Background init data loading completed");
    // Sent after a success only, so failed fetches do not enter this timing.
    TrackTiming("debug_background_init_data_loading_completed", NowMs() - start);
}

// Ends normally whether or not the request succeeds, and leaves the outcome in members: the reply
// and the completed flag, or _backgroundFailure. Callers have to look at these. It serves both the
// first background attempt and the repeat made by WaitBackgroundLoadingAsync.
Platform::Task<> InitializationApiService::FetchInBackground()
{
    std::exception_ptr failure;
    try
    {
        InitializationResponse response = co_await GetDataAsync();
        // The reply is stored before the flag is raised, so whoever sees the flag set finds a
        // reply to read.
        _backgroundCashedResponse = std::make_shared<const InitializationResponse>(std::move(response));
        _backgroundFailure = nullptr;
        _isBackgroundLoadingCompleted = true;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Recorded before the completion source is set below, so a woken waiter finds the failure
        // and can act on it.
        _backgroundFailure = failure;
        // A reboot or the quit cancels the request: no failure of the game's.
        if (Platform::IsCancellation(failure))
        {
            ::Framework::Logger::LoggerExtensions::LogFailure(_logger.get(), Tag, failure,
                                                              "Background init data loading failed");
        }
        else
        {
            _logger->LogWarning(Tag, "Background init data loading failed");
            _logger->LogException(failure);
        }
    }
    // A waiter learns of either outcome; after a failure it sends the request again.
    if (_backgroundLoadingCompletionSource)
        _backgroundLoadingCompletionSource->TrySetResult();
}

// Three cases lead to the same end. With the reply already here it goes straight on; after a
// recorded failure it sends the request again at once; with neither it waits for the running
// fetch. That last case needs RequestInitializationOnBackAsync to have been started, since the end
// of a fetch is what completes the wait.
Platform::Task<> InitializationApiService::WaitBackgroundLoadingAsync()
{
    if (!_isBackgroundLoadingCompleted && !_backgroundFailure)
    {
        const int64_t start = NowMs();
        _logger->Log(Tag, "User start waiting for init data");
        // Created on demand: when nobody waits, FetchInBackground finds no source and has nothing
        // to signal. A second waiter shares the existing one.
        if (!_backgroundLoadingCompletionSource)
            _backgroundLoadingCompletionSource.emplace();
        co_await _backgroundLoadingCompletionSource->Task();
        _logger->Log(Tag, "User complete waiting for init data");
        // The wait is tracked after a failed fetch too, since the source is completed for both
        // outcomes. The time of the repeated request below is not part of it.
        TrackTiming("debug_background_init_data_wait_completed", NowMs() - start);
    }
    // Also covers a wait that has just ended in failure, so the check has to follow the block
    // above and not be its else branch.
    if (!_isBackgroundLoadingCompleted && _backgroundFailure)
    {
        // A source completed once would let a later wait return at once, so it is dropped and a
        // new one is made when needed.
        _backgroundLoadingCompletionSource.reset();
        _backgroundFailure = nullptr;
        _logger->Log(Tag, "Sending the background init data request again");
        co_await FetchInBackground();
        // The request is repeated once per call. A second failure goes to the caller, and as it
        // stays in _backgroundFailure, the next call sends the request again instead of waiting.
        if (!_isBackgroundLoadingCompleted)
            std::rethrow_exception(_backgroundFailure);
    }

    // Until this line the game runs on the earlier _data; the fetched reply takes over here. The
    // user and the cache are set up from it before the listeners are told.
    _data = _backgroundCashedResponse;
    co_await InitializeUserAsync();
    InitializeServices();
    _logger->Log(Tag, "All services updated by init data on the background");
}

// Applies the user's part of _data in a fixed order: closet value, language, user info, cache,
// then dress code. Nothing is applied if the reply or its user details are missing, as both checks
// come first.
Platform::Task<> InitializationApiService::InitializeUserAsync()
{
    // A pointer of its own keeps this reply alive across the awaits below, even if _data is
    // replaced meanwhile, so all steps work from one reply.
    const std::shared_ptr<const InitializationResponse> data = RequireValue(_data, "start-up reply");
    if (!data->FullUserDetails)
        throw Platform::InvalidOperationException("The start-up reply has no user details.");
    _userProfile->SetClosetValue(0, data->FullUserDetails->WardrobeCost, false);
    co_await _userLanguageService->UpdateModel(data->FullUserDetails->Language);
    _userData->UpdateInfo(*data->FullUserDetails);
    co_await _cacheService->Initialize(data, !_tutorialService->Available());
    // The categories are read back from the cache, so this has to follow its initialisation. They
    // are gathered anew because the dress code service is given pointers to const.
    std::vector<std::shared_ptr<const Dressup::Bidirectional::CategoryModel>> categories;
    for (const auto& category : _cacheService->Categories())
        categories.push_back(category);
    _dressCodeService->Initialize(categories);
}

// Runs the listeners without arguments first, then those that take the reply, then the sale
// service and the wallet. Each group is called in the order of its list, and an exception from one
// listener stops all that follow, the wallet included.
void InitializationApiService::InitializeServices()
{
    const std::shared_ptr<const InitializationResponse> data = RequireValue(_data, "start-up reply");
    for (const auto& listener : _initializationListeners)
        listener->Initialize();
    for (const auto& listener : _serverInitializationListeners)
        listener->Initialize(*data);
    _saleService->Initialize(*data);
    const Balance::BalanceModel& balance = data->Balance;
    // Each currency is named by hand, so a balance added to the model reaches the wallet only with
    // a line of its own here.
    _wallet->Set(Currency::Coin, balance.Coins);
    _wallet->Set(Currency::Key, balance.Keys);
    _wallet->Set(Currency::Diamond, balance.Diamonds);
    _wallet->Set(Currency::IronSource, balance.IronSource);
    _wallet->Set(Currency::Tapjoy, balance.Tapjoy);
    _wallet->Set(Currency::ZUDA, balance.Zuda);
    _wallet->Set(Currency::TapResearch, balance.TapResearch);
}

// Level and tutorial state are read when the event is sent, not when the timed work began. The
// wait event goes out before InitializeUserAsync runs on the fetched reply.
void InitializationApiService::TrackTiming(const char* eventName, int64_t milliseconds)
{
    _gameEvents->TrackLoadingBootSteps(eventName, milliseconds, _userProfile->Level(), _tutorialService->Available(),
                                       _tutorialService->OnboardingStep());
}

} // namespace Drapo::ApplicationLayer::API
