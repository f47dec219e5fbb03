// Partner offers: the brand's settings against "Default", the shop link's report and address
// rules, a "partners" update that fails whole, and the partner button's badge and tap.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/Engine/Application.h"
#include "Services/API/ApiProviderService.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/Partners/FakePartnersProvider.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/Icons.h"
#include "Views/DressUp/Partners/PartnerButtonProvider.h"
#include "Views/DressUp/Partners/PartnerButtonView.h"
#include "Views/DressUp/Partners/PartnerProvider.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::Partners::PartnerAction;
using Drapo::ApplicationLayer::Partners::PartnerConfig;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonProvider;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerProvider;
using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;

class ShopVisits final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId) override
    {
        visits.push_back((challengeId ? std::to_string(*challengeId) : std::string("none")) + "/" + std::to_string(clothesId));
    }
    std::vector<std::string> visits;
};

constexpr const char* TwoBrands = R"({"Entries":[
    {"PartnerName":"Maison","Model":{"PartnerAction":"Dialog","PartnerImageKey":"maison","PartnerButtonKey":"UI/ToShop"}},
    {"PartnerName":"Default","Model":{"PartnerAction":0,"PartnerImageKey":"default"}}]})";

class PartnerProviderTest : public ViewTests::ViewTest
{
protected:
    PartnerProviderTest()
    {
        for (auto [id, name] : {std::pair{1, "Maison"}, std::pair{2, "Atelier"}})
        {
            Drapo::Shared::Models::Dressup::Bidirectional::BrandModel brand;
            brand.Id = id;
            brand.Name = std::string(name);
            DressUpFakes::FakeCatalogue::Put(catalogue->brands, brand);
        }
        SetShopFormat("item/{0}");
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Install(installer);
        provider = std::make_shared<PartnerProvider>(catalogue, selected, events,
                                                     container.Resolve<Framework::Dialogs::DialoguesSystem>(), api,
                                                     Platform::DefaultLoggerShared());
    }
    ~PartnerProviderTest() override
    {
        Application::SetUrlOpener(nullptr);
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    static void SetShopFormat(const char* format)
    {
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.DefaultShop = std::string(format);
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
    }
    void Update(const char* json) { provider->UpdateModel(RemoteConfigParseTable::ParseModel<PartnerConfig>(json)); }
    static std::shared_ptr<const Clothes> Of(int id, int brand)
    {
        auto item = std::make_shared<Clothes>();
        item->Id = id;
        item->BrandId = brand;
        item->HasLink = true;
        return item;
    }
    void Select(int challengeId)
    {
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = challengeId;
        selected->SetSelectedChallenge(challenge);
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<ShopVisits> events = std::make_shared<ShopVisits>();
    std::shared_ptr<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService> api =
        std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>("https://game.example");
    std::shared_ptr<PartnerProvider> provider;
    std::vector<std::string> opened;
};

TEST_F(PartnerProviderTest, ABrandWithoutAnEntryTakesDefaultAndItsLinkReportsTheSelectedChallengeOr0)
{
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1)), nullptr) << "nothing before the configuration";
    provider->DoPartnerAction(Of(10, 1));
    EXPECT_TRUE(events->visits.empty());

    Update(TwoBrands);
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1))->PartnerAction, PartnerAction::Dialog);
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerImageKey.Get(), "default");
    EXPECT_EQ(provider->GetPartnerModel(*Of(12, 99))->PartnerImageKey.Get(), "default") << "a brand the catalogue lacks";
    EXPECT_EQ(provider->GetPartnerName(*Of(12, 99)), std::nullopt);

    provider->DoPartnerAction(Of(11, 2));
    Select(42);
    provider->DoPartnerAction(Of(11, 2));
    EXPECT_EQ(events->visits, (std::vector<std::string>{"0/11", "42/11"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://game.example/item/11", "https://game.example/item/11"}));
}

TEST_F(PartnerProviderTest, TheShopLinkOpensOnlyAsAnAddressOfTheServersOwnHost)
{
    struct Case
    {
        const char* route;
        const char* format;
        const char* opens; // null: nothing opens, a warning instead
    };
    const Case cases[] = {
        {"https://game.example", "item/{0}", "https://game.example/item/11"},
        {"http://127.0.0.1:5080", "shop?id={0}", "http://127.0.0.1:5080/shop?id=11"},
        {"https://game.example", "item/{0}}", nullptr},    // a format that does not read
        {"http://game.example", "item/{0}", nullptr},      // plain http away from this machine
        {"https://game.example", "@evil.example/{0} x", nullptr}, // a space: no address
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.route) + " " + c.format);
        opened.clear();
        api = std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(std::string(c.route));
        provider = std::make_shared<PartnerProvider>(catalogue, selected, events,
                                                     container.Resolve<Framework::Dialogs::DialoguesSystem>(), api,
                                                     Platform::DefaultLoggerShared());
        Update(TwoBrands);
        SetShopFormat(c.format);
        const int warnings = CountLogged("The shop link of clothes 11");
        provider->DoPartnerAction(Of(11, 2));
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        EXPECT_EQ(CountLogged("The shop link of clothes 11"), warnings + (c.opens ? 0 : 1));
    }
}

TEST_F(PartnerProviderTest, AnUpdateThatFailsLeavesThePreviousBrandsWhole)
{
    Update(TwoBrands);
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":1}},
        {"PartnerName":"Atelier","Model":{"PartnerAction":0}}]})"),
                 Platform::ArgumentException);
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":"Shout"}}]})"),
                 Platform::Exception) << "an action that is neither a number nor a name";
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier"}]})"), Platform::InvalidOperationException);
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerImageKey.Get(), "default") << "no half-made map";
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1))->PartnerAction, PartnerAction::Dialog);

    Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":1}}]})");
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerAction, PartnerAction::Dialog) << "an action read as a number";
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1)), nullptr) << "replaced whole";
}

TEST_F(PartnerProviderTest, TheButtonShowsItsBrandsBadgeOrDefaultAndATapRunsTheAction)
{
    auto badges = std::make_shared<PartnerButtonProvider>();
    badges->partnerSprites.emplace("maison", Drapo::PresentationLayer::Views::Common::Icons::Crown(Color::White()));
    badges->partnerSprites.emplace("Default", Drapo::PresentationLayer::Views::Common::Icons::Hanger());
    auto partners = std::make_shared<Support::Fakes::FakePartnersProvider>();
    Drapo::ApplicationLayer::Partners::PartnerModel maison;
    maison.PartnerImageKey = std::string("maison");
    partners->settings[1] = std::make_shared<const Drapo::ApplicationLayer::Partners::PartnerModel>(maison);
    Drapo::ApplicationLayer::Partners::PartnerModel unknownKey;
    unknownKey.PartnerImageKey = std::string("gone");
    partners->settings[3] = std::make_shared<const Drapo::ApplicationLayer::Partners::PartnerModel>(unknownKey);
    container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
    container.Bind<Drapo::ApplicationLayer::Partners::IPartnersProvider>().FromInstance(partners);
    container.Install(*badges);

    RectTransform& rect = ViewTests::Inactive(ViewTests::MakeRect("Partner", Root(), {80.0f, 80.0f}));
    rect.GetGameObject().AddComponent<Image>().SetRaycastTarget(true);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    auto& view = rect.GetGameObject().AddComponent<PartnerButtonView>();
    view.button = Ref<Button>(button);
    Instantiator(container).InjectGameObject(rect.GetGameObject());
    rect.GetGameObject().SetActive(true);
    Step();

    Image& image = *rect.GetGameObject().GetComponent<Image>();
    struct Case
    {
        int brand;
        const char* badge;
    };
    for (const Case& c : {Case{1, "maison"}, Case{3, "Default"}, Case{2, "Default"}})
    {
        SCOPED_TRACE(c.brand);
        view.SetModel(Of(20 + c.brand, c.brand));
        ASSERT_TRUE(image.Sprite().has_value());
        EXPECT_EQ(image.Sprite()->Texture(), badges->partnerSprites.at(c.badge).Texture());
    }
    Tap(rect);
    EXPECT_EQ(partners->calls.All(), std::vector<std::string>{"DoPartnerAction(22)"});
}

} // namespace
