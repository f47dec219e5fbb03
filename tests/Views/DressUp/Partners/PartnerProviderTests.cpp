// Partner offers: the brand's settings against "Default", the shop link's report and address
// rules, a "partners" update that fails whole, and the partner button's badge and tap.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/Engine/Application.h"
#include "Services/API/ApiProviderService.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Partners/FakePartnersProvider.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/Icons.h"
#include "Views/DressUp/Partners/PartnerButtonProvider.h"
#include "Views/DressUp/Partners/PartnerButtonView.h"
#include "Views/DressUp/Partners/PartnerProvider.h"
#include "Views/DressUp/Partners/PartnerTemplates.h"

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

// Stands in for the analytics service and keeps each shop visit as "challenge/clothes", so a test
// can compare the whole sequence at once. A missing challenge is written as "none", which keeps it
// apart from challenge 0: no challenge with clothes 31 gives "none/31", while 0 with clothes 11
// gives "0/11".
class ShopVisits final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId) override
    {
        visits.push_back((challengeId ? std::to_string(*challengeId) : std::string("none")) + "/" + std::to_string(clothesId));
    }
    std::vector<std::string> visits;
};

// The two entries give their action in the two accepted forms, a name for Maison and a number for
// Default. Atelier is in the fixture's catalogue but has no entry here, so it has to fall back to
// Default.
constexpr const char* TwoBrands = R"({"Entries":[
    {"PartnerName":"Maison","Model":{"PartnerAction":"Dialog","PartnerImageKey":"maison","PartnerButtonKey":"UI/ToShop"}},
    {"PartnerName":"Default","Model":{"PartnerAction":0,"PartnerImageKey":"default"}}]})";

// The fixture builds the provider by hand from a fake catalogue, a recorder of shop visits and a
// real address service. Tests feed it JSON through Update, run its action on items made by Of, and
// read the outcome from events->visits and opened.
class PartnerProviderTest : public ViewTests::ViewTest
{
protected:
    PartnerProviderTest()
    {
        // The configuration names brands while items carry only a brand id, so the provider needs
        // these catalogue entries to get from one to the other.
        for (auto [id, name] : {std::pair{1, "Maison"}, std::pair{2, "Atelier"}})
        {
            Drapo::Shared::Models::Dressup::Bidirectional::BrandModel brand;
            brand.Id = id;
            brand.Name = std::string(name);
            DressUpFakes::FakeCatalogue::Put(catalogue->brands, brand);
        }
        SetShopFormat("item/{0}");
        // The opener is shared by the whole process. Replacing it records the addresses instead of
        // opening them, and because the lambda holds this fixture it must be taken out again in
        // the destructor.
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // The prefab map stays empty, so this fixture has no partner dialog to show. Its tests
        // therefore run only actions that lead straight to the shop; the dialog has a fixture of
        // its own further down.
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        // The logger is bound before the dialog installer runs, and DialoguesSystem is resolved
        // only after both.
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
        // A fresh settings object replaces all the image addresses, so every format except the
        // shop's is back at its default after this call.
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.DefaultShop = std::string(format);
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
    }
    // Goes through the parser of the remote configuration as well as UpdateModel, so an exception
    // seen by a test can come from either of the two.
    void Update(const char* json) { provider->UpdateModel(RemoteConfigParseTable::ParseModel<PartnerConfig>(json)); }
    static std::shared_ptr<const Clothes> Of(int id, int brand)
    {
        auto item = std::make_shared<Clothes>();
        item->Id = id;
        item->BrandId = brand;
        // The item is marked as having a shop link, which the link tests depend on; its name stays
        // unset, as these tests do not show it.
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
    // Not const and not fixed to the first api: the address test replaces both for each of its
    // cases.
    std::shared_ptr<PartnerProvider> provider;
    std::vector<std::string> opened;
};

TEST_F(PartnerProviderTest, ABrandWithoutAnEntryTakesDefaultAndItsLinkReportsTheSelectedChallengeOr0)
{
    // Without a configuration there is not even a Default to fall back on, so the model is null
    // and the action below ends without reporting a visit.
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1)), nullptr) << "nothing before the configuration";
    provider->DoPartnerAction(Of(10, 1));
    EXPECT_TRUE(events->visits.empty());

    Update(TwoBrands);
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1))->PartnerAction, PartnerAction::Dialog);
    // Brand 2 is Atelier, which TwoBrands does not list. The image key "default" shows that the
    // settings came from the Default entry.
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerImageKey.Get(), "default");
    EXPECT_EQ(provider->GetPartnerModel(*Of(12, 99))->PartnerImageKey.Get(), "default") << "a brand the catalogue lacks";
    // The settings fall back for an unknown brand but the name does not: it stays empty, and
    // "Default" is not given as a brand name.
    EXPECT_EQ(provider->GetPartnerName(*Of(12, 99)), std::nullopt);

    // Run once without a selected challenge and once with 42, so the visits read "0/11" and then
    // "42/11". The direct link reports 0 for no challenge, whereas the dialog's button passes on
    // no value at all.
    provider->DoPartnerAction(Of(11, 2));
    Select(42);
    provider->DoPartnerAction(Of(11, 2));
    EXPECT_EQ(events->visits, (std::vector<std::string>{"0/11", "42/11"}));
    // The challenge goes only into the report: both visits open the same address, made of the
    // server's route, a slash and the format filled with 11.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://game.example/item/11", "https://game.example/item/11"}));
}

TEST_F(PartnerProviderTest, TheShopLinkOpensOnlyAsAnAddressOfTheServersOwnHost)
{
    struct Case
    {
        // The server's base address, which the provider knows through its api service.
        const char* route;
        const char* format;
        const char* opens; // null: nothing opens, a warning instead
    };
    // The first two cases show how route and format are joined: "shop?id={0}" becomes "shop?id=11"
    // behind the route and a slash. Plain http passes there because the host is this machine, and
    // the port is kept.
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
        // Emptied for each case, since the opener adds to the same list for the whole test.
        opened.clear();
        api = std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(std::string(c.route));
        // The provider is given its address service when it is made, so a new route needs a new
        // provider. That one starts without settings, which is why Update has to follow.
        provider = std::make_shared<PartnerProvider>(catalogue, selected, events,
                                                     container.Resolve<Framework::Dialogs::DialoguesSystem>(), api,
                                                     Platform::DefaultLoggerShared());
        Update(TwoBrands);
        SetShopFormat(c.format);
        // The log is not emptied between cases, so the count is taken before the action and only
        // its growth is compared: one more warning when nothing opens, none when the link opens.
        const int warnings = CountLogged("The shop link of clothes 11");
        provider->DoPartnerAction(Of(11, 2));
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        EXPECT_EQ(CountLogged("The shop link of clothes 11"), warnings + (c.opens ? 0 : 1));
    }
}

TEST_F(PartnerProviderTest, AnUpdateThatFailsLeavesThePreviousBrandsWhole)
{
    Update(TwoBrands);
    // The first entry is valid by itself and the second repeats its name, so the failure comes
    // after one brand has already been read. This is the case that would leave a partly filled map
    // if the update wrote straight into the live one.
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":1}},
        {"PartnerName":"Atelier","Model":{"PartnerAction":0}}]})"),
                 Platform::ArgumentException);
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":"Shout"}}]})"),
                 Platform::Exception) << "an action that is neither a number nor a name";
    // An entry with a name but no Model is refused too, with a different exception from the one
    // for a repeated name.
    EXPECT_THROW(Update(R"({"Entries":[{"PartnerName":"Atelier"}]})"), Platform::InvalidOperationException);
    // Each failed update named Atelier, so a leaked entry would show up here as settings of its
    // own in place of Default. Maison is checked next to prove that the old entries were not
    // cleared either.
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerImageKey.Get(), "default") << "no half-made map";
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1))->PartnerAction, PartnerAction::Dialog);

    Update(R"({"Entries":[{"PartnerName":"Atelier","Model":{"PartnerAction":1}}]})");
    EXPECT_EQ(provider->GetPartnerModel(*Of(11, 2))->PartnerAction, PartnerAction::Dialog) << "an action read as a number";
    // The new configuration has neither Maison nor Default, so brand 1 finds nothing at all;
    // entries of an earlier update are not merged in.
    EXPECT_EQ(provider->GetPartnerModel(*Of(10, 1)), nullptr) << "replaced whole";
}

TEST_F(PartnerProviderTest, TheButtonShowsItsBrandsBadgeOrDefaultAndATapRunsTheAction)
{
    auto badges = std::make_shared<PartnerButtonProvider>();
    // Badges are looked up by image key, and the one under "Default" serves whenever a key finds
    // none. The two textures differ, so comparing textures is enough to tell which badge is shown.
    badges->partnerSprites.emplace("maison", Drapo::PresentationLayer::Views::Common::Icons::Crown(Color::White()));
    badges->partnerSprites.emplace("Default", Drapo::PresentationLayer::Views::Common::Icons::Hanger());
    auto partners = std::make_shared<Support::Fakes::FakePartnersProvider>();
    Drapo::ApplicationLayer::Partners::PartnerModel maison;
    maison.PartnerImageKey = std::string("maison");
    // The fake keeps its settings by brand id, so 1 and 3 here are brands and not items.
    partners->settings[1] = std::make_shared<const Drapo::ApplicationLayer::Partners::PartnerModel>(maison);
    Drapo::ApplicationLayer::Partners::PartnerModel unknownKey;
    // Brand 3 has settings, but their key matches no sprite. Brand 2 gets no settings at all, so
    // the two ways of reaching the default badge are covered separately.
    unknownKey.PartnerImageKey = std::string("gone");
    partners->settings[3] = std::make_shared<const Drapo::ApplicationLayer::Partners::PartnerModel>(unknownKey);
    container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
    container.Bind<Drapo::ApplicationLayer::Partners::IPartnersProvider>().FromInstance(partners);
    container.Install(*badges);

    // The object stays inactive until the view has its button reference and its injected services,
    // so it does not come to life half set up. SetActive(true) must remain the last of these
    // steps.
    RectTransform& rect = ViewTests::Inactive(ViewTests::MakeRect("Partner", Root(), {80.0f, 80.0f}));
    // The tap at the end has to hit this image, so it must accept raycasts.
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
    // The crown comes first, so the two fallbacks have to replace a badge already shown and cannot
    // pass on an image left untouched. Brand 2 comes last, which decides the item the tap reports.
    for (const Case& c : {Case{1, "maison"}, Case{3, "Default"}, Case{2, "Default"}})
    {
        SCOPED_TRACE(c.brand);
        view.SetModel(Of(20 + c.brand, c.brand));
        ASSERT_TRUE(image.Sprite().has_value());
        EXPECT_EQ(image.Sprite()->Texture(), badges->partnerSprites.at(c.badge).Texture());
    }
    Tap(rect);
    // The tap acts on the model set last, item 20 + 2 = 22. The whole call log is compared, so a
    // second action, or one run by SetModel itself, would fail the test.
    EXPECT_EQ(partners->calls.All(), std::vector<std::string>{"DoPartnerAction(22)"});
}

} // namespace

namespace
{

using Drapo::PresentationLayer::Views::DressUp::Dialogs::PartnerDialog;
using Drapo::PresentationLayer::Views::DressUp::Dialogs::PartnerTemplates;

// The partner dialog shown by a brand's `Dialog` action, with its picture from the picture store
// and its texts from a small sheet.
class PartnerDialogTest : public ViewTests::ViewTest
{
protected:
    PartnerDialogTest()
    {
        for (auto [id, name] : {std::pair{1, "Maison"}})
        {
            Drapo::Shared::Models::Dressup::Bidirectional::BrandModel brand;
            brand.Id = id;
            brand.Name = std::string(name);
            DressUpFakes::FakeCatalogue::Put(catalogue->brands, brand);
        }
        // The first name contains angle brackets, which rich text would read as a tag; it tests
        // that the header escapes names. Both items belong to brand 1, so they share one set of
        // partner settings.
        for (auto [id, name] : {std::pair{31, "Trench <coat>"}, std::pair{32, "Scarf"}})
        {
            Clothes item;
            item.Id = id;
            item.BrandId = 1;
            item.Name = std::string(name);
            item.HasLink = true;
            item.Version = 1;
            DressUpFakes::FakeCatalogue::Put(catalogue->clothes, item);
            // The red channel is 7 * id, 217 for item 31 and 224 for 32, so one pixel tells whose
            // picture is shown. The names end in "_info", so a dialog asking for the icon picture
            // would find none here.
            pictures->Add("clothes/" + std::to_string(id) + "_info.png", 16, 16,
                          {static_cast<uint8_t>(7 * id), 90, 160, 255});
        }
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = std::string("clothes/{0}_{1}.png");
        urls.DefaultShop = std::string("item/{0}");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // In the header {0} is the item and {1} the brand. Each of the three texts differs between
        // the languages, so a label that missed the language change would keep its English words.
        texts->sheet["En"] = {{"Partner/Header", "{0} by {1}"}, {"Partner/Text", "Made in town"}, {"UI/ToShop", "To the shop"}};
        texts->sheet["Fr"] = {{"Partner/Header", "{0} de {1}"}, {"Partner/Text", "Fait en ville"}, {"UI/ToShop", "Boutique"}};

        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        // The dialog system can only show dialogs from this map, so the partner dialog is
        // registered before the installer runs.
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(PartnerTemplates::Dialog())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(texts);
        container.Bind<Drapo::ApplicationLayer::API::ApiProvider::IApiProviderService>().FromInstance(api);
        container.Install(installer);
        // Here the container builds the provider, so everything it takes, DialoguesSystem
        // included, has to be bound or installed above.
        container.Bind<PartnerProvider>().AsSingle();
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        provider = container.Resolve<PartnerProvider>();
        // The settings are loaded last, once the provider exists. They hold only text keys and no
        // image key, since the dialog shows the picture of the item itself.
        provider->UpdateModel(RemoteConfigParseTable::ParseModel<PartnerConfig>(R"({"Entries":[{"PartnerName":"Maison",
            "Model":{"PartnerAction":"Dialog","PartnerHeaderFormatKey":"Partner/Header",
            "PartnerDescriptionKey":"Partner/Text","PartnerButtonKey":"UI/ToShop"}}]})"));
    }
    ~PartnerDialogTest() override
    {
        // Open dialogs go first, while the services and the address formats they use are still in
        // place.
        dialogs->ClearAll();
        Application::SetUrlOpener(nullptr);
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // Gives the dialog only while it is showing; an object that is absent, lacks the component or
    // has been hidden gives null. A hidden dialog may still exist, so finding the object alone
    // would not prove that it is open.
    PartnerDialog* Shown() const
    {
        auto* object = GameObject::Find("PartnerDialog");
        auto* dialog = object ? object->GetComponent<PartnerDialog>() : nullptr;
        return dialog && dialog->IsShowing() ? dialog : nullptr;
    }

    // Declared before the fakes and services it shares, so it is destroyed after them; dialogs and
    // provider are filled from it at the end of the constructor.
    Platform::DI::DiContainer container;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<ShopVisits> events = std::make_shared<ShopVisits>();
    std::shared_ptr<Support::Fakes::FakeLocalization> texts = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService> api =
        std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>("https://game.example");
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Takes the picture store, so it has to stay below pictures.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    std::shared_ptr<PartnerProvider> provider;
    std::vector<std::string> opened;
};

TEST_F(PartnerDialogTest, TheDialogShowsTheItemsPictureAndTextsAndItsShopButtonReportsNoChallengeWithoutOne)
{
    provider->DoPartnerAction(catalogue->GetClothesById(31));
    // Gives the dialog time to open and its picture time to load; the checks below expect both to
    // be finished.
    Step(50);
    PartnerDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    // The expected text is the whole filled header after escaping, so "<coat>" appears as written
    // and is not taken for a tag.
    EXPECT_EQ(dialog->header->Text(), Platform::Engine::RichText::Escape("Trench <coat> by Maison"));
    EXPECT_EQ(dialog->description->Text(), "Made in town");
    EXPECT_EQ(dialog->buttonLabel->Text(), "To the shop");
    ASSERT_TRUE(dialog->clothImage->Sprite().has_value());
    // 7 * 31 = 217 is the red of item 31, which proves that the loaded picture is the item's own
    // and not a placeholder.
    EXPECT_EQ(dialog->clothImage->Sprite()->Texture()->GetPixel(0, 0).r, 7 * 31);
    EXPECT_FALSE(dialog->loader->GetGameObject().ActiveSelf()) << "the spinner stops once the picture is in";

    Tap(dialog->toShopButton->GetRectTransform());
    // No challenge is selected in this fixture, and the button hands that on as an empty value,
    // hence "none" and not the 0 of the direct link.
    EXPECT_EQ(events->visits, std::vector<std::string>{"none/31"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://game.example/item/31"});

    // A language change while it is open; then a second item's showing loads its own picture.
    texts->Change("Fr").Forget();
    // No frame is stepped after the change, so the open dialog has to rewrite its texts as soon as
    // the language changes.
    EXPECT_EQ(dialog->header->Text(), Platform::Engine::RichText::Escape("Trench <coat> de Maison"));
    EXPECT_EQ(dialog->buttonLabel->Text(), "Boutique");
    dialog->Hide();
    // The picture is held back before the dialog opens, which keeps the loading state in place
    // long enough to be checked; Let then releases it.
    pictures->Hold("clothes/32_info.png");
    provider->DoPartnerAction(catalogue->GetClothesById(32));
    Step(50);
    // The same dialog object is shown again after Hide, so whatever is left from the first item,
    // such as its picture or a stopped spinner, must be set anew.
    ASSERT_EQ(Shown(), dialog);
    EXPECT_TRUE(dialog->loader->GetGameObject().ActiveSelf()) << "the spinner turns until the picture arrives";
    pictures->Let("clothes/32_info.png");
    Step(50);
    EXPECT_FALSE(dialog->loader->GetGameObject().ActiveSelf());
    // The red is now 7 * 32 = 224; a picture kept from the first item would still give 217.
    EXPECT_EQ(dialog->clothImage->Sprite()->Texture()->GetPixel(0, 0).r, 7 * 32);
    // The language stays French across the hiding, and a name without special characters comes
    // through unchanged.
    EXPECT_EQ(dialog->header->Text(), "Scarf de Maison");
}

TEST_F(PartnerDialogTest, TheDialogAsAPlayerSeesIt)
{
    // Made before the dialog opens, and as a local it is gone before the fixture takes down the
    // dialogs and the loop.
    Platform::Engine::FrameRenderer renderer(loop.Engine());
    provider->DoPartnerAction(catalogue->GetClothesById(31));
    // Far more than the 50 used above, so the capture shows the dialog at rest with its picture
    // loaded.
    Step(500);
    auto frame = renderer.CaptureFrame();
    // A missing frame ends the test here, as the comparison below dereferences it.
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Support::MatchesGolden(*frame, "partner-dialog", {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
