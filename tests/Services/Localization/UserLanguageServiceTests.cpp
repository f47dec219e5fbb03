/*
 * Tests how a language change travels between the texts, the server connection, the account on the
 * server and the receivers of the server's reply. The fakes and a listener on the texts write into
 * one shared journal, so a test can check the order of steps across different objects and also
 * that nothing else happened. UpdateModel applies the account's language locally, ChangeLanguage
 * takes the player's choice through every party, and GetRemoteUserLanguageData asks the server and
 * moves only the connection. The fakes finish their tasks at once unless a test sets one pending,
 * so these tests need no frame loop.
 */
#include "Framework/ApplicationLayer/LocalizationConstants.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "LocalizationTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Localization/UserLanguageService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/StubServerConnection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::Shared::Models;
using Drapo::ApplicationLayer::UserServices::UserLanguageService;
using Language = Common::Bidirectional::Language;

// The call itself does not throw. The failure sits in the task and appears when the result is
// read, and nothing is written to the journal.
template <typename T> Platform::Task<T> NotUsed()
{
    return Platform::Task<T>::FromException(std::make_exception_ptr(Platform::NotImplementedException()));
}

// Every call of the fakes below, in order, with the language it carried.
using Journal = std::vector<std::string>;

// The short key, such as "Fr", is what the expected journal entries are written with.
std::string Name(Language language)
{
    return Drapo::ApplicationLayer::LocalizationConstants::LangKey(language);
}

class FakeConnection final : public Support::StubServerConnection
{
public:
    explicit FakeConnection(Journal& journal) : _journal(journal) {}

    Platform::Task<> Connect(std::string) override { return NotUsed<void>(); }
    Platform::Task<bool> Reconnect() override { return NotUsed<bool>(); }
    Platform::Task<> SetAccessToken(std::optional<std::string>) override { return NotUsed<void>(); }
    // The call is journaled and the language recorded before the outcome is chosen, so a failing
    // attempt leaves a trace too. A pending source wins over a failure, and with neither set the
    // task is already complete.
    Platform::Task<> SetLanguage(Language language) override
    {
        _journal.push_back("connection " + Name(language));
        language_ = language;
        return pending ? pending->Task() : failure ? Platform::Task<>::FromException(failure)
                                                   : Platform::Task<>::CompletedTask();
    }
    Platform::Task<bool> VerifyAccessToken() override { return NotUsed<bool>(); }

    // The last language asked for, empty until the first call.
    std::optional<Language> language_;
    std::exception_ptr failure;
    // A test fills this to keep SetLanguage unfinished and has to complete it itself.
    std::optional<Platform::TaskCompletionSource<>> pending;

private:
    Journal& _journal;
};

// One object stands for both server interfaces, so a change made through UpdateLanguage is what
// GetFullUserDetails reports afterwards. The account starts in German while the texts start in
// English, which lets a test tell which of the two a value came from.
class FakeServer final : public Drapo::Shared::IServerUsers, public Drapo::Shared::IServerInitialization
{
public:
    explicit FakeServer(Journal& journal) : _journal(journal) {}

    // The account's language, as the server keeps it.
    Language accountLanguage = Language::De;
    std::exception_ptr updateFailure;
    std::optional<Users::Requests::FullUserDetailsRequest> lastDetailsRequest;

    Platform::Task<Users::Responses::UpdateLanguageResponse>
    UpdateLanguage(std::optional<Users::Requests::UpdateUserLanguageRequest> request) override
    {
        _journal.push_back("server " + Name(request->Language));
        // The failure returns before the account's language is assigned, so a failed update leaves
        // the account as it was, although the attempt is in the journal.
        if (updateFailure)
            return Platform::Task<Users::Responses::UpdateLanguageResponse>::FromException(updateFailure);
        accountLanguage = request->Language;
        Users::Responses::UpdateLanguageResponse response;
        // The language is written into the category's name so that it can be followed through the
        // reply: a change to Ru gives "names in Ru", which the receiver journals as "catalogue
        // names in Ru".
        response.Categories.Edit().emplace_back().Name = "names in " + Name(request->Language);
        // One optional part of the reply is present and the other is null, so a single change
        // covers both cases: the star pass journals "SetSeasonsData(true)" and the offers journal
        // "offers null".
        response.StarPassData = Rewards::Responses::StarPassDataModel{};
        response.SpecialOffers = std::nullopt;
        return Platform::Task<Users::Responses::UpdateLanguageResponse>::FromResult(std::move(response));
    }
    Platform::Task<Users::Responses::FullUserDetailsResponse>
    GetFullUserDetails(std::optional<Users::Requests::FullUserDetailsRequest> request) override
    {
        _journal.push_back("details");
        // Kept whole so that a test can check whose details were asked for.
        lastDetailsRequest = request;
        Users::Responses::FullUserDetailsResponse response(7, false);
        response.Language = accountLanguage;
        return Platform::Task<Users::Responses::FullUserDetailsResponse>::FromResult(std::move(response));
    }

    // Not used by the language.
    Platform::Task<Users::Responses::FirebaseLinkResponse>
    LinkFirebaseCredentials(std::optional<Users::Requests::FirebaseLinkRequest>) override
    {
        return NotUsed<Users::Responses::FirebaseLinkResponse>();
    }
    Platform::Task<> VerifyFirebaseProvider() override { return NotUsed<void>(); }
    Platform::Task<> UpdatePushToken(std::optional<Users::Requests::UpdatePushTokenRequest>) override
    {
        return NotUsed<void>();
    }
    Platform::Task<Events::UserNameUpdateEvent> UpdateUserName(std::optional<Users::Requests::UpdateUserNameRequest>) override
    {
        return NotUsed<Events::UserNameUpdateEvent>();
    }
    Platform::Task<Looks::UserLookResponse> UpdateUserLook(std::optional<Users::Requests::UpdateUserLookRequest>) override
    {
        return NotUsed<Looks::UserLookResponse>();
    }
    Platform::Task<> SaveOnboardingSteps(std::optional<Users::Requests::SaveOnboardingRequest>) override
    {
        return NotUsed<void>();
    }
    Platform::Task<Users::Responses::OnboardingStatusResponse> GetOnboardingStatus() override
    {
        return NotUsed<Users::Responses::OnboardingStatusResponse>();
    }
    Platform::Task<Users::Responses::ShortUserLooksResponse>
    GetUserLooks(std::optional<Users::Requests::ShortUserLooksRequest>) override
    {
        return NotUsed<Users::Responses::ShortUserLooksResponse>();
    }
    Platform::Task<> DeleteAccount() override { return NotUsed<void>(); }
    Platform::Task<Compressed<Users::Responses::InitializationResponse>>
    InitializeClient(std::optional<Users::Requests::InitializationRequest>) override
    {
        return NotUsed<Compressed<Users::Responses::InitializationResponse>>();
    }
    Platform::Task<Compressed<Users::Responses::TutorialInitializationResponse>>
    InitializeTutorial(std::optional<Users::Requests::TutorialInitializationRequest>) override
    {
        return NotUsed<Compressed<Users::Responses::TutorialInitializationResponse>>();
    }
    Platform::Task<Looks::LooksMetadata> GetLooksMetadata() override { return NotUsed<Looks::LooksMetadata>(); }
    Platform::Task<Dressup::Bidirectional::AllClothesResponse> GetAllClothes() override
    {
        return NotUsed<Dressup::Bidirectional::AllClothesResponse>();
    }
    Platform::Task<Compressed<Dressup::Bidirectional::AllClothesResponse>> GetCompressedAllClothes() override
    {
        return NotUsed<Compressed<Dressup::Bidirectional::AllClothesResponse>>();
    }
    // The alias only shortens the signatures. It names the same type as the interface's return
    // type, so the overrides still match.
    template <typename T> using Set = Platform::Task<HashedCollection<T>>;
    Set<Dressup::Bidirectional::CategoryModel> GetClothesCategories() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::CategoryModel>>();
    }
    Set<Dressup::Bidirectional::SkinToneResponse> GetSkinTones() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::SkinToneResponse>>();
    }
    Set<Dressup::Bidirectional::CollectionModel> GetCollections() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::CollectionModel>>();
    }
    Set<Dressup::Bidirectional::ColorModel> GetColors() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::ColorModel>>();
    }
    Set<Dressup::Bidirectional::StyleModel> GetStyles() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::StyleModel>>();
    }
    Set<Dressup::Bidirectional::MakeupModel> GetMakeups() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::MakeupModel>>();
    }
    Set<Dressup::Bidirectional::HairGroupModel> GetHairGroups() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::HairGroupModel>>();
    }
    Set<Dressup::Bidirectional::StickerModel> GetStickers() override
    {
        return NotUsed<HashedCollection<Dressup::Bidirectional::StickerModel>>();
    }
    Set<Rewards::Responses::LevelModel> GetLevels() override
    {
        return NotUsed<HashedCollection<Rewards::Responses::LevelModel>>();
    }
    Platform::Task<Users::Responses::LastHardUpdateDateTimeResponse> GetLastHardUpdateDateTime() override
    {
        return NotUsed<Users::Responses::LastHardUpdateDateTimeResponse>();
    }

private:
    Journal& _journal;
};

// Two receivers of a change's reply (the star pass is the third).
class FakeReceivers final : public Drapo::ApplicationLayer::DressUpServices::IDressUpLocalizationService,
                            public Drapo::ApplicationLayer::SpecialOffers::ISpecialOfferLocalizationService
{
public:
    explicit FakeReceivers(Journal& journal) : _journal(journal) {}

    // Needed to satisfy the interface. Nothing in this fake publishes to the subject, so a
    // subscriber would hear nothing.
    Platform::Rx::Observable<std::shared_ptr<const Users::Responses::UpdateLanguageResponse>>
    LanguageUpdated() const override
    {
        return _languageUpdated.AsObservable();
    }
    // Reads the first category, so the reply must hold at least one. FakeServer puts exactly one
    // into each successful reply.
    void SetResponse(std::shared_ptr<const Users::Responses::UpdateLanguageResponse> response) override
    {
        _journal.push_back("catalogue " + response->Categories.Get().front().Name.Get());
    }
    // The overload is picked by parameter type, one for each interface. Journaling the null as
    // well shows that a reply without offers is still handed over and not skipped.
    void SetResponse(const Platform::Nullable<Users::Responses::SpecialOffersResponse>& response) override
    {
        _journal.push_back(response.IsNull() ? "offers null" : "offers");
    }

private:
    Journal& _journal;
    Platform::Rx::Subject<std::shared_ptr<const Users::Responses::UpdateLanguageResponse>> _languageUpdated;
};

class UserLanguageServiceTest : public Support::LocalizationTest
{
protected:
    // Declared first because the fakes keep a reference to it: it must exist before they are built
    // and outlive them.
    Journal journal;
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>(journal);
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>(journal);
    std::shared_ptr<FakeReceivers> receivers = std::make_shared<FakeReceivers>(journal);
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass =
        Support::Fakes::Journaled<Support::Fakes::FakeStarPassService>(journal);
    Platform::Rx::Disposable languageChanged;
    // The server and the receivers are each passed twice, once for every interface they implement.
    // The service in front comes from the base fixture, whose constructor has already initialized
    // it.
    UserLanguageService languages{service, receivers, connection, server, server, starPass, receivers};

    UserLanguageServiceTest()
    {
        // The listener looks a text up at the moment it is told of the change, so "texts Bonjour"
        // proves that the new language was already in force when the event was raised, not merely
        // that the event came.
        languageChanged = service->LanguageHasChanged().Subscribe(
            [this]
            {
                journal.push_back("texts " + service->GetLocalization("Greeting"));
                return Platform::Task<>::CompletedTask();
            });
    }
    // The callback uses this fixture's journal, while the service belongs to the base and is
    // destroyed later. Ending the subscription here keeps a late event from reaching a journal
    // that is gone.
    ~UserLanguageServiceTest() override { languageChanged.Dispose(); }
};

TEST_F(UserLanguageServiceTest, TheAccountsLanguageMovesTheTextsFirstAndThenTheConnection)
{
    EXPECT_TRUE(languages.UpdateModel(Language::Fr).IsCompletedSuccessfully());
    // The whole journal is compared, so this also proves that the server is not told: the language
    // came from the account and need not be sent back.
    EXPECT_EQ(journal, (Journal{"texts Bonjour", "connection Fr"}));
    EXPECT_EQ(languages.Current(), Language::Fr);
}

TEST_F(UserLanguageServiceTest, ThePlayersChoiceGoesToTheConnectionTheServerTheTextsAndTheRepliesReceivers)
{
    EXPECT_TRUE(languages.ChangeLanguage(Language::Ru).IsCompletedSuccessfully());
    // The connection and the server come before anything visible. The texts change only after the
    // server has accepted, and the three receivers get the reply last, when the texts already
    // match it.
    EXPECT_EQ(journal, (Journal{"connection Ru", "server Ru", "texts Привет", "catalogue names in Ru",
                                "SetSeasonsData(true)", "offers null"}));

    // Cleared so that the six entries belong to the second change alone. It equals the first run's
    // count, so no step is skipped for a language that is already set.
    journal.clear();
    EXPECT_TRUE(languages.ChangeLanguage(Language::Ru).IsCompletedSuccessfully());
    EXPECT_EQ(journal.size(), 6u) << "the language already shown still goes to the server and the screens";
}

TEST_F(UserLanguageServiceTest, AFailedServerChangeLeavesTheConnectionMovedAndEverythingElseAsItWas)
{
    server->updateFailure = std::make_exception_ptr(Platform::TimeoutException("no answer"));
    auto change = languages.ChangeLanguage(Language::Fr);
    // Makes sure the task has ended before its result is read to bring out the exception.
    ASSERT_TRUE(change.IsCompleted());
    EXPECT_THROW(change.Result(), Platform::TimeoutException);
    EXPECT_EQ(journal, (Journal{"connection Fr", "server Fr"}));
    EXPECT_EQ(connection->language_, Language::Fr);
    // The connection already stands at French, but the texts stay English and the account German,
    // because the failure came before either was changed. The connection is not moved back.
    EXPECT_EQ(languages.Current(), Language::En);
    EXPECT_EQ(server->accountLanguage, Language::De);

    journal.clear();
    // The server's failure is still set from above. Getting this exception and not the time-out
    // shows that the connection's error ended the change first.
    connection->failure = std::make_exception_ptr(Platform::InvalidOperationException("closed"));
    EXPECT_THROW(languages.ChangeLanguage(Language::Fr).Result(), Platform::InvalidOperationException);
    EXPECT_EQ(journal, (Journal{"connection Fr"})) << "a failed connection stops before the server";
}

TEST_F(UserLanguageServiceTest, NextLanguageStepsThroughTheGamesOrder)
{
    struct Case
    {
        Language from;
        Language next;
    };
    // Ukrainian stands between Italian and Russian, and Russian, the last, wraps round to English.
    const Case cases[] = {{Language::En, Language::Es}, {Language::It, Language::Uk}, {Language::Uk, Language::Ru},
                          {Language::Ru, Language::En}};
    for (const auto& c : cases)
        EXPECT_EQ(UserLanguageService::Next(c.from), c.next) << Name(c.from);

    // Set directly on the texts so that the connection and the server are not involved. The change
    // still journals a "texts" entry, which is why the journal is cleared next.
    ASSERT_TRUE(service->SetCurrentLanguage(Language::Ru).IsCompletedSuccessfully());
    journal.clear();
    languages.NextLanguage();
    // From Russian the step wraps to English, and the first entry shows that it starts at the
    // connection, as ChangeLanguage does.
    EXPECT_EQ(journal.front(), "connection En");
    EXPECT_EQ(languages.Current(), Language::En);
}

TEST_F(UserLanguageServiceTest, TheAccountsLanguageIsAskedForAndMovesOnlyTheConnection)
{
    // The connection's update stays open during the checks. If the call waited for it, the task
    // would not be complete and the ASSERT below would stop the test.
    connection->pending.emplace();
    auto asked = languages.GetRemoteUserLanguageData();
    ASSERT_TRUE(asked.IsCompleted()) << "the connection's update is not awaited";
    EXPECT_EQ(asked.Result(), Language::De);
    // An ASSERT, because the next line reads through the optional.
    ASSERT_TRUE(server->lastDetailsRequest.has_value());
    EXPECT_FALSE(server->lastDetailsRequest->ProfileId.has_value()) << "the player's own details";
    EXPECT_EQ(journal, (Journal{"details", "connection De"}));
    EXPECT_EQ(languages.Current(), Language::En) << "the texts stay";
    // Completes the update that was left open, while the fixture and its fakes still exist.
    connection->pending->SetResult();
}

} // namespace
