// The wearing list and its button: the button's caption, state and tint by what the look wears,
// the list's order (clothes, stickers, tattoos; new first, then dirty, then the look's order), a
// tap that takes a sticker off while its card stays, the rebuild when the list is opened again
// with its cards from and back to the pool, the redraw of one card and the bad category; and the
// headless capture of the list.

#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/ClothesList/ClothesListTemplates.h"
#include "Views/DressUp/Sticker/StickerTemplates.h"
#include "Views/DressUp/Tattoos/TattooTemplates.h"
#include "Views/DressUp/Wearing/WearingTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::DressUp::Views::Clothes::ClothesItemView;
using Drapo::DressUp::Views::Clothes::Wearing::WearingButton;
using Drapo::DressUp::Views::Clothes::Wearing::WearingTemplates;
using Drapo::DressUp::Views::Clothes::Wearing::WearingView;
using Drapo::PresentationLayer::Presenters::DressUp::Wearing::WearingCategory;
using StickerCard = Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerItem;
using TattooCard = Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooItem;

// The fixture binds fakes for the services behind the list, the button and the cards into one
// container, so both views under test work on the same look, view type and notifier. WearLook sets
// the look, MakeList and MakeButton build the views, and Rows and Card read the result back from
// the transform tree.
class WearingListTest : public ViewTests::ViewTest
{
protected:
    WearingListTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(services.localization);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserStickersService>().FromInstance(userStickers);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(userTattoos);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        partnerServices.BindPartners(container);
        // The pool makes its cards through an Instantiator over this same container, so a card
        // from the pool gets the services bound above. It is then bound itself, because the list
        // takes its cards from IPoolService.
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        // One template for each kind of card the list can hold; Rows tells the three kinds apart
        // again by their components.
        pools->Bind(Drapo::DressUp::Views::Clothes::ClothesListTemplates::Card());
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerTemplates::Card());
        pools->Bind(Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooTemplates::TattooCard());
        // Start follows the last binding, and services.Resolve needs the started container, so a
        // new binding belongs above this line.
        container.Start();
        services.Resolve(container);
        services.localization->sheet["En"] = {{"UI/Wearing", "Wearing"}, {"UI/UsesLeft", "{0} uses left"}, {"UI/UseItems", "Use {0}"}};
        DressupImagesUrls urls;
        // {0} takes the id and {1} the kind of picture: clothes 3 as an icon gives
        // "clothes/3_icon.png", which has to match a name added to the picture store below.
        urls.ClothesImage = std::string("clothes/{0}_{1}.png");
        urls.StickerIcon = std::string("sticker/{0}.png");
        urls.TattooIcon = std::string("tattoo/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        // Clothes get pictures for ids 1 to 9, stickers for 41 to 49 and tattoos for 61 to 69. One
        // colour channel varies with the id, so two swapped cards would show in the capture; the
        // largest value, 40 + 20 * 9 = 220, still fits a byte.
        for (int id = 1; id <= 9; ++id)
        {
            pictures->Add("clothes/" + std::to_string(id) + "_icon.png", 64, 64, {static_cast<uint8_t>(40 + 20 * id), 120, 170, 255});
            pictures->Add("sticker/" + std::to_string(40 + id) + ".png", 64, 64, {240, 190, static_cast<uint8_t>(20 * id), 255});
            pictures->Add("tattoo/" + std::to_string(60 + id) + ".png", 64, 64, {70, static_cast<uint8_t>(20 * id), 90, 255});
        }
        // The wear operations announce what changed, as the service does.
        dressUp->wearClothes = true;
        // Each change of the look is passed on as an update of both stickers, whichever of them
        // changed. This is how the card of a sticker just taken off learns that it must redraw,
        // since the list does not rebuild on a tap.
        dressUp->lookModelsUpdated
            .Subscribe(
                [this](const auto&)
                {
                    for (int id : {41, 42})
                        notifier->ForceUpdateSticker(id);
                })
            .AddTo(subscriptions);
    }
    ~WearingListTest() override
    {
        // The address formats are static, so they would stay set for the next test if they were
        // not reset here.
        services.End();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // The look: clothes 1 (old, clean), 2 (old, dirty), 3 (new, clean); stickers 41, 42 (42
    // dirty); tattoo 61.
    void WearLook()
    {
        // The look is filled in the order 1, 2, 3 and 41, 42, which differs from the expected list
        // order, so a list that merely copied the look would fail.
        auto look = std::make_shared<Network::Data::Look>();
        for (auto [id, subCategory, isNew] : {std::tuple{1, 31, false}, std::tuple{2, 32, false}, std::tuple{3, 33, true}})
        {
            // The item is copied into a model of its own so that IsNew can still be set before the
            // look receives it as const.
            auto item = std::make_shared<ShortClothesModel>(*CardTests::Item(id, ("Dress " + std::to_string(id)).c_str(), 100, subCategory));
            item->IsNew = isNew;
            look->Add(std::shared_ptr<const ShortClothesModel>(item));
        }
        for (int id : {41, 42})
        {
            auto sticker = std::make_shared<StickerModel>();
            sticker->Id = id;
            sticker->LocationId = id;
            sticker->Name = std::string("Sticker ") + std::to_string(id);
            look->Add(std::shared_ptr<const StickerModel>(sticker));
        }
        auto tattoo = std::make_shared<TattooModel>();
        tattoo->Id = 61;
        tattoo->Name = std::string("Rose");
        look->Add(std::shared_ptr<const TattooModel>(tattoo));
        // One set of dirty ids serves both kinds: 2 marks a piece of clothing and 42 a sticker.
        // The ids of the three kinds do not overlap, so neither mark touches another card.
        clothes->dirty = {2, 42};
        userStickers->uses = {{41, 2}};
        // The look is put in place without announcing it through lookModelsUpdated, so WearLook
        // has to run before the views that should show it are made.
        dressUp->look = look;
    }

    RectTransform& Place()
    {
        RectTransform& place = ViewTests::MakeRect("ListPlace", Root(), {1125.0f, 1400.0f});
        place.GetGameObject().AddComponent<Image>().SetColor({0.99f, 0.97f, 0.98f, 1.0f});
        return place;
    }
    WearingView& MakeList()
    {
        // Each call makes a new place under the root and a list inside it. The ten steps let the
        // list settle before a test reads it, and it is still empty then unless the view type is
        // already Wearing.
        auto& view = Instantiator(container).InstantiateTemplateForComponent(WearingTemplates::List(), &Place());
        Step(10);
        return view;
    }
    WearingButton& MakeButton()
    {
        RectTransform& strip = ViewTests::MakeRect("Strip", Root(), {1125.0f, 120.0f});
        auto& button = WearingTemplates::Button(strip, 20.0f);
        // Button builds its object straight into the strip rather than through an Instantiator, so
        // its services have to be injected separately before the first step.
        Instantiator(container).InjectGameObject(button.GetGameObject());
        Step();
        return button;
    }

    // The cards under the list, top to bottom: "c1" for clothes 1, "s41", "t61".
    static std::vector<std::string> Rows(WearingView& view)
    {
        std::vector<std::string> rows;
        Transform& block = view.itemsBlock->GetTransform();
        // Children are read in sibling order, and a child without one of the three card components
        // adds no row. Inactive children are not filtered out, so a card given back to the pool
        // but left under the block would still be counted.
        for (std::size_t i = 0; i < block.ChildCount(); ++i)
        {
            GameObject& child = block.GetChild(i).GetGameObject();
            if (auto* card = child.GetComponent<ClothesItemView>())
                rows.push_back("c" + std::to_string(card->Id()));
            else if (auto* sticker = child.GetComponent<StickerCard>())
                rows.push_back("s" + std::to_string(sticker->Id()));
            else if (auto* tattoo = child.GetComponent<TattooCard>())
                rows.push_back("t" + std::to_string(tattoo->Id()));
        }
        return rows;
    }
    template <typename TCard> static TCard* Card(WearingView& view, int id)
    {
        Transform& block = view.itemsBlock->GetTransform();
        // Both the component type and the id must match; the result is null when the list has no
        // such card, so callers check it or rely on an earlier check of the rows.
        for (std::size_t i = 0; i < block.ChildCount(); ++i)
            if (auto* card = block.GetChild(i).GetGameObject().GetComponent<TCard>(); card && card->Id() == id)
                return card;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the container declared first outlives the pool
    // service, whose Instantiator was made from it.
    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Built from pictures, so it has to stay declared after that field.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardTests::CardServices services;
    PanelTests::PanelServices partnerServices;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeUserStickers> userStickers = std::make_shared<Support::Fakes::FakeUserStickers>();
    std::shared_ptr<DressUpFakes::FakeUserTattoos> userTattoos = std::make_shared<DressUpFakes::FakeUserTattoos>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    // Left empty here because the pool can only be made in the constructor, once the container has
    // its bindings.
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
    // Declared last and so destroyed first, while the notifier used by the subscribed lambda still
    // exists.
    Platform::Rx::CompositeDisposable subscriptions;
};

TEST_F(WearingListTest, TheButtonCountsWhatTheLookWearsAndIsUsableOnlyThen)
{
    auto& button = MakeButton();
    EXPECT_EQ(button.text->Text(), "Wearing") << "nothing worn: the bare caption";
    EXPECT_FALSE(button.button->Interactable());
    for (const auto& graphic : button.graphics)
        EXPECT_EQ(graphic->Color(), button.inactiveTint);

    // Two clothes and a sticker.
    auto look = std::make_shared<Network::Data::Look>();
    look->Add(CardTests::Item(1, "Dress", 100, 31));
    look->Add(CardTests::Item(2, "Shoes", 100, 32));
    // A sticker without id or name is enough, as the caption depends only on how many things are
    // worn.
    look->Add(std::make_shared<const StickerModel>());
    dressUp->look = look;
    // Setting the look on the fake announces nothing, so the event is sent by hand. The caption
    // then counts across kinds: two clothes and one sticker give 3.
    dressUp->lookModelsUpdated.OnNext(look);
    EXPECT_EQ(button.text->Text(), "Wearing (3)");
    EXPECT_TRUE(button.button->Interactable());
    for (const auto& graphic : button.graphics)
        EXPECT_EQ(graphic->Color(), button.enabledTint);

    Tap(static_cast<RectTransform&>(button.GetGameObject().GetTransform()));
    EXPECT_EQ(services.vibration->calls.Count("LightTouch"), 1);
    EXPECT_EQ(dressUpView->changes, (std::vector<ViewType>{ViewType::Wearing}));
}

TEST_F(WearingListTest, OpeningListsClothesStickersTattoosNewFirstThenDirtyAndATapTakesAStickerOffWhileItsCardStays)
{
    WearLook();
    auto& view = MakeList();
    auto& button = MakeButton();
    EXPECT_TRUE(Rows(view).empty()) << "built only when opened";
    dressUpView->ChangeViewType(ViewType::Wearing);
    Step(10);
    // Clothes 3 is new, 2 is dirty and 1 is neither, which gives c3, c2, c1. Of the stickers 42 is
    // dirty and comes before 41, and the tattoo closes the list; 3 + 2 + 1 cards make the 6 in the
    // caption.
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"c3", "c2", "c1", "s42", "s41", "t61"}));
    EXPECT_EQ(button.text->Text(), "Wearing (6)");

    auto* sticker = Card<StickerCard>(view, 41);
    ASSERT_NE(sticker, nullptr);
    EXPECT_TRUE(sticker->line->ActiveSelf());
    // The tap takes 41 out of the look, and the fixture's subscription turns that change into an
    // update of the card. The card object stays in the list, so the pointer can still be read
    // below.
    Tap(sticker->itemButton->GetRectTransform());
    EXPECT_EQ(dressUp->look->Stickers().size(), 1u) << "taken off";
    EXPECT_EQ(Rows(view).size(), 6u) << "its card stays";
    EXPECT_FALSE(sticker->line->ActiveSelf()) << "drawn as not worn";
    EXPECT_EQ(button.text->Text(), "Wearing (5)") << "the count drops at once";

    // Away and back: rebuilt from the look as it is, the cards from the pool again.
    dressUpView->ChangeViewType(ViewType::DressUp);
    // No frame passes between leaving and returning, so the list must cope with both changes in a
    // row. The sticker pointer from above must not be used from here on, as its card may have gone
    // back to the pool.
    dressUpView->ChangeViewType(ViewType::Wearing);
    Step(10);
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"c3", "c2", "c1", "s42", "t61"})) << "the cards given back left the list";
    // A reused card has to hang under the list's block again and not under the parent it had in
    // the pool.
    EXPECT_EQ(Card<StickerCard>(view, 42)->GetGameObject().GetTransform().Parent(), &view.itemsBlock->GetTransform());
    EXPECT_EQ(view.Listed(WearingCategory::Stickers), (std::vector<int>{42}));

    // Updates: one for an unlisted tattoo changes nothing; a category outside the three is refused.
    notifier->ForceUpdateTattoo(99);
    // Id 1 is a listed piece of clothing, so it is the category value 7 and not the id that causes
    // the throw.
    EXPECT_THROW(view.UpdateWearingView(1, static_cast<WearingCategory>(7)), Platform::ArgumentOutOfRangeException);
}

class WearingListCaptureTest : public WearingListTest
{
protected:
    // The renderer is built on the loop's engine, so it is released before the base fixture ends
    // its services and the loop goes.
    ~WearingListCaptureTest() override { renderer.reset(); }
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(WearingListCaptureTest, TheListOfAWornLook)
{
    WearLook();
    // The view type is set before the list is made, so the list fills on its own start and needs
    // no ChangeViewType, unlike in the test above.
    dressUpView->viewType = ViewType::Wearing;
    auto& view = MakeList();
    loop.Frames(30, 16);
    // An incomplete list stops the test here, with a clearer failure than a picture that does not
    // match.
    ASSERT_EQ(Rows(view).size(), 6u);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "wearing-list", {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
