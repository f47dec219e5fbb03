/*
 * Stands in for the collaborators of the start-up data service, so that a test can steer it
 * without a network and see what it did. Several fakes append a line to one shared Journal, which
 * gives the order of calls across objects. The server fake keeps each full request pending until
 * the test calls Answer or Fail, while a tutorial request is answered at once from a reply set
 * beforehand. Other fakes return fixed values or have public fields that the test sets or reads.
 * The journal is held by reference, so it has to outlive the fakes that write to it.
 */
#pragma once

// Fakes of the start-up data service's collaborators that write one journal (calls in the order
// they came), and a server contract whose start-up replies the test answers when it chooses.

#include "Platform/Rx/BehaviorSubject.h"
#include "Analytics/AnalyticsFakes.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/API/InitializationApiService.h"
#include "Support/StubServerConnection.h"

#include <deque>
#include <string>
#include <vector>

namespace InitializationTests
{


using namespace Drapo::Shared::Models;
using Drapo::ApplicationLayer::API::InitializationApiService;
using Users::Responses::InitializationResponse;
using Users::Responses::TutorialInitializationResponse;
using Journal = std::vector<std::string>;
// Both start-up replies travel in the compressed wrapper, so the service has to unwrap them before
// use.
template <typename T> using Reply = Platform::Task<Compressed<T>>;

// Replaces only the language call of the stub connection; everything else stays as the stub has
// it.
class Connection final : public Support::StubServerConnection
{
public:
    explicit Connection(Journal& journal) : _journal(journal) {}
    Platform::Task<> SetLanguage(Common::Bidirectional::Language language) override
    {
        // The language is written as its number, so Fr reads "language 3". The Languages fake uses
        // the prefix "account language", which keeps the two calls apart in the journal.
        _journal.push_back("language " + std::to_string(static_cast<int>(language)));
        co_return;
    }

private:
    Journal& _journal;
};

// The two start-up operations answer from queues of pending replies; the rest are not called.
class Server final : public Drapo::Shared::IServerInitialization
{
public:
    // Records the request and returns a task that stays open until the test completes it. The
    // request must hold a value, since it is read without a check.
    Reply<InitializationResponse> InitializeClient(std::optional<Users::Requests::InitializationRequest> request) override
    {
        requests.push_back(*request);
        Platform::TaskCompletionSource<Compressed<InitializationResponse>> source;
        // The queue gets a copy of the source. Copies share one pending task, so completing the
        // queued copy completes the task returned here.
        full.push_back(source);
        return source.Task();
    }
    // Reads tutorialReply at the moment of the call, so a test has to fill it in first. The task
    // is already complete when it is returned, so the service does not have to wait.
    Reply<TutorialInitializationResponse>
    InitializeTutorial(std::optional<Users::Requests::TutorialInitializationRequest> request) override
    {
        tutorialRequests.push_back(*request);
        return Platform::Task<Compressed<TutorialInitializationResponse>>::FromResult(
            Compressed<TutorialInitializationResponse>(tutorialReply));
    }
    // Gives a failed task instead of throwing, so an operation the tests do not expect fails where
    // its result is awaited, with "not called" as the message. T is the type inside the task, so
    // compressed and hashed results name their wrapper too.
    template <typename T> static Platform::Task<T> NotCalled()
    {
        return Platform::Task<T>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("not called")));
    }
    Platform::Task<Users::Responses::UpdateLanguageResponse> UpdateLanguage(std::optional<Users::Requests::UpdateUserLanguageRequest>) override
    {
        return NotCalled<Users::Responses::UpdateLanguageResponse>();
    }
    Platform::Task<Looks::LooksMetadata> GetLooksMetadata() override { return NotCalled<Looks::LooksMetadata>(); }
    Platform::Task<Dressup::Bidirectional::AllClothesResponse> GetAllClothes() override
    {
        return NotCalled<Dressup::Bidirectional::AllClothesResponse>();
    }
    // The wrapper is part of the type here, unlike in the plain form above.
    Reply<Dressup::Bidirectional::AllClothesResponse> GetCompressedAllClothes() override
    {
        return NotCalled<Compressed<Dressup::Bidirectional::AllClothesResponse>>();
    }
    // The shape the single content sets share: a collection that carries its hash.
    template <typename T> using Set = Platform::Task<HashedCollection<T>>;
    Set<Dressup::Bidirectional::CategoryModel> GetClothesCategories() override { return NotCalled<HashedCollection<Dressup::Bidirectional::CategoryModel>>(); }
    Set<Dressup::Bidirectional::SkinToneResponse> GetSkinTones() override { return NotCalled<HashedCollection<Dressup::Bidirectional::SkinToneResponse>>(); }
    Set<Dressup::Bidirectional::CollectionModel> GetCollections() override { return NotCalled<HashedCollection<Dressup::Bidirectional::CollectionModel>>(); }
    Set<Dressup::Bidirectional::ColorModel> GetColors() override { return NotCalled<HashedCollection<Dressup::Bidirectional::ColorModel>>(); }
    Set<Dressup::Bidirectional::StyleModel> GetStyles() override { return NotCalled<HashedCollection<Dressup::Bidirectional::StyleModel>>(); }
    Set<Dressup::Bidirectional::MakeupModel> GetMakeups() override { return NotCalled<HashedCollection<Dressup::Bidirectional::MakeupModel>>(); }
    Set<Dressup::Bidirectional::HairGroupModel> GetHairGroups() override { return NotCalled<HashedCollection<Dressup::Bidirectional::HairGroupModel>>(); }
    Set<Dressup::Bidirectional::StickerModel> GetStickers() override { return NotCalled<HashedCollection<Dressup::Bidirectional::StickerModel>>(); }
    Set<Rewards::Responses::LevelModel> GetLevels() override { return NotCalled<HashedCollection<Rewards::Responses::LevelModel>>(); }
    Platform::Task<Users::Responses::LastHardUpdateDateTimeResponse> GetLastHardUpdateDateTime() override
    {
        return NotCalled<Users::Responses::LastHardUpdateDateTimeResponse>();
    }

    // Answers the oldest pending full request.
    void Answer(InitializationResponse reply)
    {
        // A request must be pending, since front() on an empty queue is undefined. The source
        // leaves the queue before it is completed, because SetResult can resume the service inside
        // this very call.
        auto source = full.front();
        full.pop_front();
        source.SetResult(Compressed<InitializationResponse>(std::move(reply)));
    }
    // Fails the oldest pending full request. A waiting service can send again before this returns:
    // the failed source is already out of the queue by then, so the new one is next for Answer or
    // Fail.
    void Fail(const std::string& message)
    {
        auto source = full.front();
        full.pop_front();
        // The error has the same type as the one from NotCalled; only the message differs.
        source.SetException(std::make_exception_ptr(Platform::InvalidOperationException(message)));
    }

    // Grows with each full request and is not shortened by Answer or Fail, so a test that counts
    // requests over several rounds clears it itself.
    std::vector<Users::Requests::InitializationRequest> requests;
    std::vector<Users::Requests::TutorialInitializationRequest> tutorialRequests;
    // The replies still owed, oldest first. Its length is the number of open requests, not of all
    // that were sent.
    std::deque<Platform::TaskCompletionSource<Compressed<InitializationResponse>>> full;
    TutorialInitializationResponse tutorialReply;
};

// Has one answer that matters to the tests, the group of the offer request; there are no offers to
// show.
class Offers final : public Drapo::Api::SpecialOffers::ISpecialOfferService
{
public:
    void ResetOffers() override {}
    // The 7 is a marker: the tests look for it as GroupId in both the full and the tutorial
    // request.
    Users::Requests::GetSpecialOfferRequest GetSpecialOfferRequest() const override { return {7}; }
    Platform::Rx::Observable<std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>> SpecialOffer() const override
    {
        return _offers.AsObservable();
    }

private:
    // A behaviour subject gives a new subscriber its current value at once, so whoever subscribes
    // gets an empty list and does not wait for one.
    Platform::Rx::BehaviorSubject<std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>> _offers{
        std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>{}};
};

// An empty cache: lists have no entries and every lookup by id returns null. Only the two calls
// that matter to the start-up order write to the journal, and only the saved dates can be set.
class Cache final : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    explicit Cache(Journal& journal) : _journal(journal) {}
    // Lookups return shared pointers to constant models, where null stands for not found.
    template <typename T> using Ptr = std::shared_ptr<const T>;
    Values<Dressup::Bidirectional::CategoryModel> Categories() const override { return {}; }
    Values<Dressup::Bidirectional::TattooCollectionModel> TattooCollections() const override { return {}; }
    Values<Dressup::Bidirectional::TattooLocationModel> TattooLocations() const override { return {}; }
    Values<Dressup::Bidirectional::HairGroupModel> HairGroups() const override { return {}; }
    Values<Dressup::Bidirectional::MakeupModel> MakeUps() const override { return {}; }
    Values<Dressup::Bidirectional::StickerModel> Stickers() const override { return {}; }
    Values<Dressup::Bidirectional::TattooModel> TattooModels() const override { return {}; }
    // An empty map, not a null pointer, so a caller can use it without a check.
    std::shared_ptr<const ClothesMap> Clothes() const override { return std::make_shared<const ClothesMap>(); }
    // Returns a copy of sync, so a test has to set the dates before the service asks for them.
    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override
    {
        _journal.push_back("pre-initialize cache");
        return sync;
    }
    // The reply is ignored; only the flag is written, so a test can tell whether the service asked
    // for validation.
    Platform::Task<> Initialize(std::shared_ptr<const InitializationResponse>, bool validate) override
    {
        _journal.push_back(validate ? "cache validated" : "cache not validated");
        co_return;
    }
    Ptr<Dressup::Bidirectional::CategoryModel> GetCategoryById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::SubCategoryModel> GetSubCategoryById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::ColorModel> GetColorById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::BrandModel> GetBrandById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::ShortClothesModel> GetClothesById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::StyleModel> GetStyleById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::HairModel> GetHairById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::MakeupModel> GetMakeUpById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::StickerModel> GetStickerById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::HairGroupModel> GetHairGroupModelById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::TattooModel> GetTattooModelById(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::TattooCollectionModel> GetTattooCollectionForTattooId(int) const override { return nullptr; }
    Ptr<Dressup::Bidirectional::TattooLocationModel> GetTattooLocationById(int) const override { return nullptr; }

    // The saved dates a test wants to find again in the request. Untouched, it stays at its
    // default values.
    Drapo::ApplicationLayer::Cache::FullSyncModel sync;

private:
    Journal& _journal;
};

// A launch service without any effect: the application counts as loaded, and the tracking calls do
// nothing.
class Launches final : public Drapo::ApplicationLayer::UserServices::IFirstEnterService
{
public:
    bool ApplicationIsLoading() const override { return false; }
    void TrackAppExecution() override {}
    void StartAppLoading() override {}
    void FinishAppLoading() override {}
};

// Knows no current contents and finds no environment by id; it only keeps what it was given at the
// start.
class Environments final : public Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService
{
public:
    std::optional<Dressup::Bidirectional::ContentIds> CurrentChallengeContents() const override { return std::nullopt; }
    void Initialize(std::span<const Dressup::Bidirectional::EnvironmentContentModel> models) override
    {
        // The span does not own its elements, so they are copied to be readable after the call. A
        // second call replaces the first set instead of adding to it.
        initialized.assign(models.begin(), models.end());
    }
    std::optional<Dressup::Bidirectional::EnvironmentContentModel> GetChallengeEnvironmentById(int) const override
    {
        return std::nullopt;
    }
    std::vector<Dressup::Bidirectional::EnvironmentContentModel> initialized;
};

// A profile that writes changes down but does not carry them out.
class Profile final : public Drapo::ApplicationLayer::UserServices::IUserProfile
{
public:
    explicit Profile(Journal& journal) : _journal(journal) {}
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::ClosetValueChange> CurrentClosetValueChanged() const override
    {
        return _closet.AsObservable();
    }
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange> LevelChanged() const override
    {
        return _levels.AsObservable();
    }
    // Stays 0 even after SetClosetValue, because that method only writes to the journal.
    int ClosetValue() const override { return 0; }
    // This 3 is the level that the tracked loading events are expected to report.
    int Level() const override { return 3; }
    void AddClosetValue(int) override {}
    // Writes both values, so 0 and 40 give "closet 0 to 40". The suffix " notified" appears only
    // when observers are to be told, so its absence in an expected entry checks the flag as well.
    void SetClosetValue(int previous, int value, bool notify) override
    {
        _journal.push_back("closet " + std::to_string(previous) + " to " + std::to_string(value) + (notify ? " notified" : ""));
    }
    void IncreaseLevel(const Rewards::Responses::LevelUpdateEvent&) override {}

private:
    Journal& _journal;
    // Nothing is ever sent through these two subjects; they exist because the interface has to
    // hand out observables.
    Platform::Rx::Subject<Drapo::ApplicationLayer::UserServices::ClosetValueChange> _closet;
    Platform::Rx::Subject<Drapo::ApplicationLayer::UserServices::LevelChange> _levels;
};

// Writes each amount down without keeping it: the amounts read as 0 and nothing can be spent.
class Wallet final : public Framework::Wallet::IWallet
{
public:
    explicit Wallet(Journal& journal) : _journal(journal) {}
    Platform::Rx::Observable<Framework::Wallet::CurrencyChange> CurrenciesChange() const override { return _changes.AsObservable(); }
    int32_t GetAmountOf(Balance::Currency) const override { return 0; }
    bool CanSpend(Balance::Currency, int32_t) const override { return false; }
    void Spend(Balance::Currency, int32_t) override {}
    void Set(Balance::Currency money, int32_t value) override
    {
        // Currency number first, then the amount: setting currency 0 to 3 gives "wallet 0=3".
        _journal.push_back("wallet " + std::to_string(static_cast<int>(money)) + "=" + std::to_string(value));
    }

private:
    Journal& _journal;
    Platform::Rx::Subject<Framework::Wallet::CurrencyChange> _changes;
};

// Records the language the account is given. Its own language stays En, which differs from the Fr
// of the test replies.
class Languages final : public Drapo::ApplicationLayer::UserServices::IUserLanguageService
{
public:
    explicit Languages(Journal& journal) : _journal(journal) {}
    Common::Bidirectional::Language Current() override { return Common::Bidirectional::Language::En; }
    Platform::Task<> UpdateModel(Common::Bidirectional::Language language) override
    {
        // The entry is made from the argument alone; Current() does not change with it.
        _journal.push_back("account language " + std::to_string(static_cast<int>(language)));
        co_return;
    }
    Platform::Task<> ChangeLanguage(Common::Bidirectional::Language) override { co_return; }
    void NextLanguage() override {}
    Platform::Task<Common::Bidirectional::Language> GetRemoteUserLanguageData() override
    {
        co_return Common::Bidirectional::Language::En;
    }

private:
    Journal& _journal;
};

// A dress code without any conditions. The tests need only the moment it is initialized; the
// questions about looks all get the answer zero, false or none.
class DressCode final : public Drapo::DressUpServices::IDressCodeService
{
public:
    explicit DressCode(Journal& journal) : _journal(journal) {}
    void AddNewChallengeConditions(std::span<const Requirement>) override {}
    float CalculateCurrentProgress(const Network::Data::Look&) const override { return 0; }
    float CalculateProgressForConditions(const Network::Data::Look&, std::span<const Requirement>, int) const override { return 0; }
    bool HasShoes(const Network::Data::Look&) const override { return false; }
    bool HasDraft(const Network::Data::Look&) const override { return false; }
    bool HasTopAndBottomOrDress(const Network::Data::Look&) const override { return false; }
    bool HasLookElement(const Network::Data::Look&, Drapo::Shared::Services::FailedLooksValidationRules) const override { return false; }
    std::optional<Requirement> IncompleteDressCode(const Network::Data::Look&) const override { return std::nullopt; }
    // Returns a reference, so the empty list has to be a member that lives as long as the fake.
    const std::vector<Requirement>& GetConditions() const override { return _conditions; }
    std::vector<Drapo::DressUpServices::DressCodeCounter> GetConditionCounters(const Network::Data::Look&) const override { return {}; }
    int GetReadyConditionsCount(const Network::Data::Look&) const override { return 0; }
    void Clear() override {}
    // The categories are not looked at, so the entry proves the call and its place in the order,
    // not what was passed.
    void Initialize(std::span<const std::shared_ptr<const Dressup::Bidirectional::CategoryModel>>) override
    {
        _journal.push_back("dress code");
    }
    bool IsDresscodeComplete(const Network::Data::Look&) const override { return false; }

private:
    Journal& _journal;
    std::vector<Requirement> _conditions;
};

// What the tests compare of one tracked loading event.
struct TrackedStep
{
    std::string name;
    int level = 0;
    bool tutorial = false;
};

// Takes over one event of the stub and keeps the calls in order, which is how the tests see that a
// waiter's event comes before the request's own.
class RecordingEvents final : public Drapo::Tests::GameEventsStub
{
public:
    // The 64-bit number and the onboarding step are left out of the record, so no test can depend
    // on them.
    void TrackLoadingBootSteps(const std::string& eventName, int64_t, int profileLevel, bool tutorialActive,
                               Users::Bidirectional::OnboardingSteps) override
    {
        tracked.push_back({eventName, profileLevel, tutorialActive});
    }
    std::vector<TrackedStep> tracked;
};

// Answers whether the device facts may be collected, with a value that a test can change between
// two requests.
class DeviceFacts final : public Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics
{
public:
    Platform::Task<bool> ShouldCollectLudorAnalyticsAsync() override
    {
        // Counted before the answer is given, so each run of this body is included whatever it
        // returns.
        ++asked;
        co_return answer;
    }
    // Collecting is off unless a test turns it on, so the device facts are absent from the request
    // by default.
    bool answer = false;
    int asked = 0;
};

// No sale is active and nothing is discounted; only the initialization leaves a trace.
class Sales final : public Drapo::ApplicationLayer::FlashSaleService::ISaleService
{
public:
    explicit Sales(Journal& journal) : _journal(journal) {}
    Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const override { return _changed.AsObservable(); }
    // Takes the reply but writes a fixed text, so the entry shows the sales' place in the fan-out
    // and not which reply they got.
    void Initialize(const InitializationResponse&) override { _journal.push_back("flash sales"); }
    std::shared_ptr<const Drapo::ApplicationLayer::FlashSaleService::DiscountInfo>
    GetDiscountInfo(int, std::optional<FlashSales::SaleType>) const override
    {
        return nullptr;
    }
    bool IsFlashSaleActive() const override { return false; }
    std::optional<Platform::DateTime> GetNearestSaleEndingTime() const override { return std::nullopt; }
    std::vector<int> GetDiscountedClothesIds() const override { return {}; }
    std::vector<int> GetDiscountedHairsIds() const override { return {}; }
    std::vector<int> GetDiscountedTattoosIds() const override { return {}; }

private:
    Journal& _journal;
    // Never raised, so an observer of the sale state hears nothing in these tests.
    Platform::Rx::Subject<Platform::Unit> _changed;
};

// Stands for a service that is started without the reply. The name is the whole entry, so several
// listeners can be told apart in one journal.
class CommandListener final : public Drapo::ApplicationLayer::API::IInitServicesCommandListener
{
public:
    CommandListener(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Initialize() override { _journal.push_back(_name); }

private:
    Journal& _journal;
    std::string _name;
};

// Stands for a service that is started with the reply and can be made to fail.
class ResponseListener final : public Drapo::ApplicationLayer::API::IInitializeResponseListener
{
public:
    // Failing is off by default, so a test that wants it has to ask for it.
    ResponseListener(Journal& journal, std::string name, bool throws = false)
        : _journal(journal), _name(std::move(name)), _throws(throws)
    {
    }
    void Initialize(const InitializationResponse& response) override
    {
        // The coins in the entry show which reply was passed on: "challenges 1" is the reply with
        // one coin. The balance has to be set, since it is read without a check. Writing comes
        // before throwing, so a failing listener still appears in the journal.
        _journal.push_back(_name + " " + std::to_string(response.Balance->Coins));
        if (_throws)
            throw Platform::InvalidOperationException("listener failed");
    }

private:
    Journal& _journal;
    std::string _name;
    bool _throws;
};

} // namespace InitializationTests
