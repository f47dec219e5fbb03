// The player's language service over the hub client and the local server: a change reaches the
// connection's announced language, the account (read back by a fresh service) and the texts.

#include "ClientTestSupport.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Operations.h"
#include "Platform/Rx/Subject.h"
#include "Services/Localization/UserLanguageService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/LocalizationStub.h"

#include <memory>
#include <string>

namespace ClientTests
{
namespace
{

namespace Operations = DevServer::Operations;
using Drapo::ApplicationLayer::UserServices::UserLanguageService;
using Drapo::Shared::Models::Common::Bidirectional::Language;
using Drapo::Shared::Models::Users::Responses::NetworkInformationModel;

// The text side of the service reduced to one remembered language. Lookups return empty text, so
// the test sees only which language the service has set here.
class TextsInLanguage final : public Support::LocalizationStub
{
public:
    // Public because the test both reads it after a change and puts it back to En before the
    // second service runs.
    Language language = Language::En;

    std::string GetLocalization(const std::string&) override { return {}; }
    std::string GetLocalizationWithParams(const std::string&,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return {};
    }
    std::string GetLocalizationWithDefaultParams(const std::string&, const std::vector<std::string>&) override
    {
        return {};
    }
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    Language GetCurrentLanguage() override { return language; }
    // Finishes before it returns and does not raise LanguageHasChanged, so a listener on the stub
    // hears nothing of the change.
    Platform::Task<> SetCurrentLanguage(Language to) override
    {
        language = to;
        return Platform::Task<>::CompletedTask();
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

// Two receivers of the server's reply (the star pass is the third); the catalogue's relay keeps the
// number of categories.
class Receivers final : public Drapo::ApplicationLayer::DressUpServices::IDressUpLocalizationService,
                        public Drapo::ApplicationLayer::SpecialOffers::ISpecialOfferLocalizationService
{
public:
    int replies = 0;
    size_t categories = 0;

    using Reply = std::shared_ptr<const Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse>;

    // Nothing in this class publishes to the subject, so a subscriber gets no value from it.
    Platform::Rx::Observable<Reply> LanguageUpdated() const override { return _languageUpdated.AsObservable(); }
    // Counts the replies and reads the categories at once, so the reply must not be null.
    void SetResponse(Reply response) override
    {
        ++replies;
        categories = response->Categories.size();
    }
    // Left out of the count: the same object also takes the special offers, and replies must stay
    // at 1 for one language change.
    void SetResponse(const Platform::Nullable<Drapo::Shared::Models::Users::Responses::SpecialOffersResponse>&) override {}

private:
    Platform::Rx::Subject<Reply> _languageUpdated;
};

class LanguageTest : public HubrixTest
{
protected:
    std::shared_ptr<TextsInLanguage> texts = std::make_shared<TextsInLanguage>();
    std::shared_ptr<Receivers> receivers = std::make_shared<Receivers>();

    // Builds a service with no memory of earlier ones. It shares the texts and receivers with the
    // others, but talks through the given client.
    std::unique_ptr<UserLanguageService> ServiceOver(Drapo::Client::HubrixClient& over)
    {
        // The empty deleter leaves ownership with the caller, so the client must outlive the
        // returned service.
        std::shared_ptr<Drapo::Client::HubrixClient> shared(&over, [](auto*) {});
        return std::make_unique<UserLanguageService>(texts, receivers, shared, shared, shared,
                                                     std::make_shared<Support::Fakes::FakeStarPassService>(),
                                                     receivers);
    }
};

TEST_F(LanguageTest, AChangeReachesTheConnectionTheAccountAndTheTexts)
{
    // Shared between the test and the handler that the server keeps, so the slot lives as long as
    // either of them.
    auto announced = std::make_shared<std::optional<std::string>>();
    Operations().Serve(Operations::INetwork::GetNetworkInformation,
                       [announced](DevServer::OperationCall& call, const std::optional<DevServer::NoRecord>&)
                       {
                           *announced = call.Headers().Get("Accept-Language");
                           return NetworkInformationModel{};
                       });
    Connect();
    // The token is kept so that a second client can later act as the same player.
    const std::string token = SignInAsNewPlayer();
    auto languages = ServiceOver(*client);
    EXPECT_EQ(Await(languages->GetRemoteUserLanguageData()), Language::En) << "a new account";

    Await(languages->ChangeLanguage(Language::Fr));
    EXPECT_EQ(texts->language, Language::Fr);
    EXPECT_EQ(receivers->replies, 1);
    EXPECT_GT(receivers->categories, 0u) << "the server's catalogue texts went on to the relay";
    (void)Await(client->GetNetworkInformation());
    // The header carries the enumerator's name with its capital, not a lower-case language code.
    EXPECT_EQ(*announced, "Fr");

    // Another device of the same player: the account's language comes back and moves only its
    // connection.
    texts->language = Language::En;
    auto other = std::make_unique<Drapo::Client::HubrixClient>(locator);
    // The token is set before connecting, so the second connection opens as the same player.
    Await(other->SetAccessToken(token));
    Await(other->Connect(server.BaseUrl()));
    auto otherLanguages = ServiceOver(*other);
    // The texts were put back to En above and this service is new, so Fr can only have come from
    // the account.
    EXPECT_EQ(Await(otherLanguages->GetRemoteUserLanguageData()), Language::Fr);
    // Cleared so that the next value must come from the second client's own request, not from the
    // first one's.
    announced->reset();
    (void)Await(other->GetNetworkInformation());
    EXPECT_EQ(*announced, "Fr");
    // Reading the account's language moves the connection but leaves the shared texts alone.
    EXPECT_EQ(texts->language, Language::En);
}

} // namespace
} // namespace ClientTests
