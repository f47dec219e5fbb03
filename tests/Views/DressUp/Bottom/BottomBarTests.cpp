// The dress-up screen's bottom bar: the categories' buttons in unlock-level order with their
// level badges following the player's level (also while the bar is hidden), a category tap, the
// fixed entries and the back button, the lockable entries' states and the flash-sale entry; and
// its headless capture with two locked categories.

#include "DressUp/Filters/FiltersViewTestSupport.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/DressUp/ClothesTypesService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/DressUp/FakeStickersService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Bottom/BottomBarTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::DressUp::Views::Bottom;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel;

// The level decides both a button's place in the row and whether it is locked. The name returns as
// the button object's name and as the last part of its translation key, as in "Clothes/Tops", so a
// new category needs a matching text as well.
CategoryModel Category(int id, const char* name, int level)
{
    CategoryModel category;
    category.Id = id;
    category.DefaultName = std::string(name);
    category.UnlocksAtLevel = level;
    return category;
}

// Binds fakes for the services the bar and its entries ask for and fills a catalogue of five
// categories. A test changes the fakes, calls MakeBar(), and then reads the row or taps in it.
class BottomBarTest : public ViewTests::FiltersViewTest
{
protected:
    BottomBarTest()
    {
        // The categories' source, IClothesTypesService, is not among these bindings. MakeBar()
        // adds it, because the test chooses between the catalogue and a hand-fed fake.
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IHairService>().FromInstance(hair);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IMakeUpService>().FromInstance(makeUp);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IStickersService>().FromInstance(stickers);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        // The category buttons' template is registered before any bar exists, so it is there when
        // the first list of categories arrives.
        pools->Bind(BottomBarTemplates::CategoryButton());
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        // Must be set before the icon loop below, which asks UrlPathUtils for each category's
        // address and stores a picture under it.
        urls.CategoryActiveImage = std::string("categories/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        // Level 4 splits the catalogue: the categories at levels 1, 3 and 3 are open, those at 5
        // and 8 are locked.
        profile->level = 4;
        // Catalogue order 1, 5, 3, 8, 3: the service orders them by level, equal levels as listed.
        using Catalogue = DressUpFakes::FakeCatalogue;
        Catalogue::Put(catalogue->categories, Category(11, "Tops", 1));
        Catalogue::Put(catalogue->categories, Category(12, "Shoes", 5));
        Catalogue::Put(catalogue->categories, Category(13, "Bags", 3));
        Catalogue::Put(catalogue->categories, Category(14, "Hats", 8));
        Catalogue::Put(catalogue->categories, Category(15, "Belts", 3));
        // One colour per category, found by id - 11, so id 13 takes the third. A sixth category
        // needs a sixth colour, or the index runs past the array.
        const Color32 colours[] = {{230, 90, 140, 255}, {90, 150, 220, 255}, {120, 190, 110, 255}, {240, 170, 60, 255},
                                   {150, 110, 200, 255}};
        for (int id = 11; id <= 15; ++id)
            pictures->Add(Drapo::ApplicationLayer::API::UrlPathUtils::ActiveCategoryIconUrl(*catalogue->GetCategoryById(id)),
                          110, 110, colours[id - 11]);
        // The text for Bags carries an ampersand and a tag on purpose, so that a label set without
        // escaping is noticed.
        texts->texts = {{"Clothes/Tops", "Tops"}, {"Clothes/Shoes", "Shoes"}, {"Clothes/Bags", "Bags & <b>"},
                        {"Clothes/Hats", "Hats"}, {"Clothes/Belts", "Belts"}};
    }

    // The bar over the catalogue's categories, in a band at the screen's bottom.
    BottomSelectorView& MakeBar(bool fromCatalogue = true)
    {
        // std::exchange returns the old value and stores true, so only the first call gets into
        // the block. The sticker test, which makes four bars, binds the service once, and the
        // argument has no effect from the second call on.
        if (!std::exchange(_typesBound, true))
        {
            if (fromCatalogue)
                container.Bind<Drapo::DressUpServices::IClothesTypesService>().FromInstance(
                    std::make_shared<Drapo::DressUpServices::ClothesTypesService>(catalogue));
            else
                container.Bind<Drapo::DressUpServices::IClothesTypesService>().FromInstance(clothesTypes);
        }
        RectTransform& band = ViewTests::MakeRect("BottomBar", Root(), {1125.0f, 240.0f});
        band.GetGameObject().AddComponent<Image>().SetColor({0.95f, 0.82f, 0.89f, 1.0f});
        band.SetAnchorMin({0.0f, 0.0f});
        band.SetAnchorMax({1.0f, 0.0f});
        band.SetPivot({0.5f, 0.0f});
        // With anchors from 0 to 1 across, a width delta of 0 means as wide as the parent, and the
        // height stays 240. It has to follow the anchors, since the meaning of the size depends on
        // them.
        band.SetSizeDelta({0.0f, 240.0f});
        auto& bar = Instantiator(container).InstantiateTemplateForComponent(BottomBarTemplates::Bar(), &band);
        // Three frames give the row time to create and lay out its buttons, so callers can search
        // it straight away.
        loop.Frames(3, 16);
        return bar;
    }

    static Transform& Row(BottomSelectorView& bar) { return *bar.bottomDressUpParent.Get(); }

    // Returns the category buttons in row order, skipping the fixed entries because they lack the
    // component. The pointers are good only as long as the bar exists, and a list taken earlier
    // does not include buttons added later.
    static std::vector<BottomSelectorItemView*> Buttons(BottomSelectorView& bar)
    {
        std::vector<BottomSelectorItemView*> buttons;
        for (std::size_t i = 0; i < Row(bar).ChildCount(); ++i)
            if (auto* button = Row(bar).GetChild(i).GetGameObject().GetComponent<BottomSelectorItemView>())
                buttons.push_back(button);
        return buttons;
    }

    // Whether the badge is visible and what it says are separate facts: an open category still has
    // its level in the text of its hidden badge.
    static bool BadgeShown(BottomSelectorItemView& button) { return button.lockView.Get()->GetGameObject().ActiveSelf(); }
    static std::string Badge(BottomSelectorItemView& button) { return button.lockView.Get()->text.Get()->Text(); }

    // Finds a row child by its object name and returns the first match. The caller has to ask for
    // a component the entry really carries; only an unknown name is reported by the exception.
    template <typename T> T& Entry(BottomSelectorView& bar, const char* name)
    {
        for (std::size_t i = 0; i < Row(bar).ChildCount(); ++i)
            if (Row(bar).GetChild(i).GetGameObject().Name() == name)
                return *Row(bar).GetChild(i).GetGameObject().GetComponent<T>();
        throw std::logic_error(std::string("no entry ") + name);
    }

    // Scrolls the row so that the button stands on the screen, then taps it.
    void TapInRow(BottomSelectorView& bar, Component& button)
    {
        auto& row = static_cast<RectTransform&>(Row(bar));
        const float x = static_cast<RectTransform&>(button.GetGameObject().GetTransform()).AnchoredPosition().x;
        const float viewport = static_cast<RectTransform&>(bar.GetGameObject().GetTransform()).Rect().width;
        // Aims to bring the button to 200 from the left, but never scrolls past the row's right
        // end. With a viewport of 1125 and a row of 2000 the limit is -875: a button at 600 gives
        // -400 and lands at 200, while one at 1500 would need -1300, gets -875 and lands at 625.
        // For a row narrower than the viewport the limit is 0.
        row.SetAnchoredPosition({std::max(200.0f - x, std::min(0.0f, viewport - row.Rect().width)), row.AnchoredPosition().y});
        // The new position has to go through a frame before the tap is aimed at the button.
        loop.Step();
        Tap(static_cast<RectTransform&>(button.GetGameObject().GetTransform()));
    }

    void LevelUp(int level)
    {
        // The profile is changed before the event goes out, so a listener that reads the level
        // from the profile and one that takes it from the event both see the new value.
        profile->level = level;
        profile->levelChanged.OnNext({level, {}});
    }

    // Used only when the first bar is made with MakeBar(false); otherwise the categories come from
    // the fake catalogue through the real service.
    std::shared_ptr<Support::Fakes::FakeClothesTypes> clothesTypes = std::make_shared<Support::Fakes::FakeClothesTypes>();
    std::shared_ptr<Support::Fakes::FakeHairService> hair = std::make_shared<Support::Fakes::FakeHairService>();
    std::shared_ptr<Support::Fakes::FakeMakeUpService> makeUp = std::make_shared<Support::Fakes::FakeMakeUpService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeStickersService> stickers = std::make_shared<Support::Fakes::FakeStickersService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};

private:
    // A second bar of one test takes the categories' source the first one bound.
    bool _typesBound = false;
};

TEST_F(BottomBarTest, CategoriesFollowTheFixedEntriesByUnlockLevelAndLockAboveThePlayersLevel)
{
    auto& bar = MakeBar();
    const auto buttons = Buttons(bar);
    ASSERT_EQ(buttons.size(), 5u);
    std::vector<std::string> names;
    for (auto* button : buttons)
        names.push_back(button->GetGameObject().Name());
    // Listed as Tops 1, Shoes 5, Bags 3, Hats 8, Belts 3. Sorted by level, Bags stays ahead of
    // Belts, since both unlock at 3 and Bags was listed first.
    EXPECT_EQ(names, (std::vector<std::string>{"Tops", "Bags", "Belts", "Shoes", "Hats"}));
    EXPECT_EQ(Row(bar).GetChild(0).GetGameObject().Name(), "Hair") << "the buttons come after the fixed entries";
    // The last child of the row is the last category button, so nothing has been placed behind the
    // categories.
    EXPECT_EQ(&Row(bar).GetChild(Row(bar).ChildCount() - 1), &buttons.back()->GetGameObject().GetTransform());
    EXPECT_EQ(buttons[1]->label.Get()->Text(), Platform::Engine::RichText::Escape("Bags & <b>")) << "the translated name is escaped";

    struct Case
    {
        std::size_t button;
        bool locked;
        const char* badge;
    };
    // The indices refer to the sorted row. With the player at 4, level 3 is open and level 5 is
    // locked; Belts, at index 2, is left out because it shares its level with Bags. The badge text
    // is checked for open buttons too, where the badge itself is hidden.
    for (const Case& c : {Case{0, false, "1"}, Case{1, false, "3"}, Case{3, true, "5"}, Case{4, true, "8"}})
    {
        SCOPED_TRACE(names[c.button]);
        BottomSelectorItemView& button = *buttons[c.button];
        EXPECT_EQ(BadgeShown(button), c.locked);
        EXPECT_EQ(Badge(button), c.badge);
        EXPECT_EQ(button.Unlocked(), !c.locked);
        EXPECT_EQ(button.label.Get()->Color(), c.locked ? button.lockedTextColor : button.unlockedTextColor);
    }

    // A tap on the locked level-5 category does nothing; on an open one it opens its clothes.
    TapInRow(bar, *buttons[3]);
    EXPECT_TRUE(dressUpView->changes.empty());
    TapInRow(bar, *buttons[1]);
    // 13 is the id of Bags, which stands second in the row although it was listed third.
    EXPECT_EQ(dressUpView->category, 13);
    EXPECT_EQ(dressUpView->changes, (std::vector<ViewType>{ViewType::DressUp}));
    EXPECT_EQ(tutorialEvents->calls.Count("TrackCategoryClick"), 1) << "one tap handler per button";
    TapInRow(bar, *buttons[1]);
    EXPECT_EQ(dressUpView->changes.size(), 2u) << "the open category tapped again opens again";
    EXPECT_EQ(tutorialEvents->calls.Count("TrackCategoryClick"), 2);
}

TEST_F(BottomBarTest, ALevelUpUnlocksInPlaceAndOneWhileHiddenIsAppliedWhenShown)
{
    auto& bar = MakeBar();
    const auto buttons = Buttons(bar);
    ASSERT_EQ(buttons.size(), 5u);
    // The pointers were taken before the level changed and are still used afterwards, so the
    // existing buttons have to be updated and not replaced. Going from 4 to 5 opens Shoes and
    // leaves Hats, at 8, locked.
    LevelUp(5);
    EXPECT_FALSE(BadgeShown(*buttons[3]));
    EXPECT_TRUE(buttons[3]->Unlocked());
    EXPECT_EQ(buttons[3]->label.Get()->Color(), buttons[3]->unlockedTextColor);
    EXPECT_TRUE(BadgeShown(*buttons[4]));
    EXPECT_EQ(Badge(*buttons[4]), "8") << "the badge keeps the category's level";

    bar.GetGameObject().SetActive(false);
    LevelUp(8);
    EXPECT_TRUE(BadgeShown(*buttons[4])) << "nothing is drawn while hidden";
    // No frame runs between this line and the checks, so the bar has to catch up with the missed
    // level during activation itself.
    bar.GetGameObject().SetActive(true);
    EXPECT_FALSE(BadgeShown(*buttons[4]));
    EXPECT_TRUE(buttons[4]->Unlocked());
    TapInRow(bar, *buttons[4]);
    EXPECT_EQ(dressUpView->category, 14);
}

TEST_F(BottomBarTest, AMissingOrEmptyListAddsNoButtonAndAFailedIconLeavesTheButtonUsable)
{
    auto& bar = MakeBar(false);
    // This is a list with no entries, not a null pointer.
    clothesTypes->types.OnNext(std::make_shared<const std::vector<std::shared_ptr<const CategoryModel>>>());
    loop.Frames(2, 16);
    EXPECT_TRUE(Buttons(bar).empty());
    // No picture at the icon's address: the load fails and the button still works.
    expectedErrors = {"no stored picture for categories/socks.png"};
    // The expected error is registered before this line because the icon's load fails in the
    // frames that follow. The missing address ends in "socks.png" for a category named "Socks", so
    // the name goes into the address in lower case.
    clothesTypes->types.OnNext(Support::Fakes::ListOf<CategoryModel>({Category(21, "Socks", 1)}));
    loop.Frames(3, 16);
    ASSERT_EQ(Buttons(bar).size(), 1u);
    TapInRow(bar, *Buttons(bar)[0]);
    EXPECT_EQ(dressUpView->category, 21);
}

TEST_F(BottomBarTest, TheFixedEntriesPrepareTheirListBeforeSwitchingAndTheBackButtonSwitchesToItsView)
{
    auto& bar = MakeBar();
    std::vector<std::string> journal;
    // Each callback notes how many view changes had happened when the list was fetched. "hair
    // fetched at 0" means the fetch came before the switch; had it come after, the number would be
    // 1.
    hair->onFetch = [&] { journal.push_back("hair fetched at " + std::to_string(dressUpView->changes.size())); };
    makeUp->onFetch = [&] { journal.push_back("make-up fetched at " + std::to_string(dressUpView->changes.size())); };
    struct Case
    {
        const char* entry;
        ViewType view;
    };
    // The order of the rows matters to the journal: make-up is fetched at 1 because the hair entry
    // has switched the view once by then. The skin-tone entry adds no line.
    for (const Case& c : {Case{"Hair", ViewType::HairGroup}, Case{"MakeUp", ViewType::MakeUp}, Case{"SkinTone", ViewType::SkinTones}})
    {
        SCOPED_TRACE(c.entry);
        TapInRow(bar, Entry<Button>(bar, c.entry));
        EXPECT_EQ(dressUpView->changes.back(), c.view);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"hair fetched at 0", "make-up fetched at 1"}));
    EXPECT_EQ(dressUpView->changes.size(), 3u);

    RectTransform& strip = ViewTests::MakeRect("Strip", Root(), {1125.0f, 120.0f});
    auto& back = BottomBarTemplates::BackButton(strip, ViewType::HairGroup);
    // The back button is built directly into the strip and not through the Instantiator, so it has
    // to be injected by hand before it can react to a tap.
    Instantiator(container).InjectGameObject(back.GetGameObject());
    loop.Step();
    Tap(static_cast<RectTransform&>(back.GetGameObject().GetTransform()));
    // The last view opened was SkinTones, so finding HairGroup at the end can only be the back
    // button's work.
    EXPECT_EQ(dressUpView->changes.back(), ViewType::HairGroup);
}

TEST_F(BottomBarTest, LockableEntriesDrawTheirPresentersStateAndTheSaleEntryShowsOnlyWhileASaleRuns)
{
    auto& bar = MakeBar();
    auto& tattoos = Entry<TattooSelectorView>(bar, "Tattoos");
    auto& sale = Entry<FlashSaleSelectorView>(bar, "FlashSale");
    EXPECT_FALSE(tattoos.GetGameObject().ActiveSelf()) << "not offered without tattoo collections";
    EXPECT_FALSE(sale.GetGameObject().ActiveSelf()) << "no sale without a presenter";

    // The presenter's side, played by the test.
    int selected = 0;
    // Activated by hand, as the catalogue has no tattoo collections here and the entry would stay
    // hidden and could not be tapped.
    tattoos.GetGameObject().SetActive(true);
    tattoos.SetSelectionHandler([&] { ++selected; });
    auto tapTattoos = [&] { TapInRow(bar, tattoos); };
    // The 12 is simply what the badge is told to show. The view does not compare it with the
    // player's level; locked or not is decided by which of the two state methods was called last.
    tattoos.SetLockState(12);
    EXPECT_TRUE(tattoos.lockView.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(tattoos.lockView.Get()->text.Get()->Text(), "12");
    EXPECT_EQ(tattoos.textGraphic.Get()->Color(), tattoos.lockedTextColor);
    tapTattoos();
    EXPECT_EQ(selected, 0);
    tattoos.SetUnlockState();
    // Unlocking twice in a row is deliberate: if each call attached the handler anew, the single
    // tap below would count 2.
    tattoos.SetUnlockState();
    EXPECT_FALSE(tattoos.lockView.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(tattoos.textGraphic.Get()->Color(), tattoos.unlockedTextColor);
    tapTattoos();
    EXPECT_EQ(selected, 1) << "the handler is attached once";
    // Locking again has to take the handler off, so the count stays at 1 after another tap.
    tattoos.SetLockState(12);
    tapTattoos();
    EXPECT_EQ(selected, 1);
    tattoos.DisableState();
    EXPECT_FALSE(tattoos.GetGameObject().ActiveSelf());

    int sales = 0;
    sale.SetSaleHandler([&] { ++sales; });
    sale.SetActive(true);
    sale.SetLocalization("Flash <sale>");
    loop.Step();
    // The title contains a tag-like word, so the comparison with the escaped form fails if the
    // label takes it as markup.
    EXPECT_EQ(sale.text.Get()->Text(), Platform::Engine::RichText::Escape("Flash <sale>"));
    TapInRow(bar, sale);
    EXPECT_EQ(sales, 1);
    sale.SetActive(false);
    EXPECT_FALSE(sale.GetGameObject().ActiveSelf());
}

TEST_F(BottomBarTest, TheStickerEntryFollowsTheRemoteUnlockLevelAtStart)
{
    struct Case
    {
        int unlockLevel;
        bool shown;
        bool locked;
    };
    // The player is at level 4; 0 is what the service reads when "stickersModel" gave no model.
    for (const Case& c : {Case{0, false, false}, Case{5, true, true}, Case{4, true, false}, Case{3, true, false}})
    {
        SCOPED_TRACE(c.unlockLevel);
        // Set before the bar is made, since the entry reads the level when it starts. With the
        // player at 4, level 5 is locked, while 4 and 3 are open: reaching the level exactly is
        // enough.
        stickers->unlockLevel = c.unlockLevel;
        auto& bar = MakeBar();
        auto& entry = Entry<StickerSelectorItemView>(bar, "Stickers");
        EXPECT_EQ(entry.GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(entry.lockView.Get()->GetGameObject().ActiveSelf(), c.locked);
        if (c.locked)
        {
            EXPECT_EQ(entry.lockView.Get()->text.Get()->Text(), "5");
            EXPECT_EQ(entry.textGraphic.Get()->Color(), entry.lockedTextColor);
        }
        if (c.shown)
        {
            // The fakes live through all four passes, so the records of earlier taps are cleared
            // before this one is counted.
            stickers->calls.Clear();
            dressUpView->switches.clear();
            TapInRow(bar, entry);
            const bool opens = !c.locked;
            EXPECT_EQ(stickers->calls.Count("FetchAll"), opens ? 1 : 0);
            EXPECT_EQ(dressUpView->switches, opens ? std::vector<std::string>{"ChangeToStickers"} : std::vector<std::string>{});
        }
        // The next pass puts its bar in the same place, so this one has to be gone by then. The
        // step lets the destruction take effect.
        GameObject::Destroy(bar.GetGameObject());
        loop.Step();
    }
}

TEST_F(BottomBarTest, ALevelUpUnlocksTheStickerEntryInPlaceAndATapRebuildsTheListBeforeOpeningIt)
{
    stickers->unlockLevel = 5;
    auto& bar = MakeBar();
    auto& entry = Entry<StickerSelectorItemView>(bar, "Stickers");
    ASSERT_TRUE(entry.lockView.Get()->GetGameObject().ActiveSelf());
    LevelUp(5);
    EXPECT_FALSE(entry.lockView.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(entry.textGraphic.Get()->Color(), entry.unlockedTextColor);
    // 99 is a value the callback cannot produce here, so reading 0 shows both that the fetch ran
    // and that no switch had happened yet.
    std::size_t switchesAtFetch = 99;
    stickers->onFetchAll = [&] { switchesAtFetch = dressUpView->switches.size(); };
    TapInRow(bar, entry);
    EXPECT_EQ(switchesAtFetch, 0u) << "the list is rebuilt before the view switches";
    EXPECT_EQ(dressUpView->switches, std::vector<std::string>{"ChangeToStickers"});

    // Destroyed, the entry's presenter no longer follows the level.
    GameObject::Destroy(bar.GetGameObject());
    loop.Step();
    // Nothing is checked after this line. What matters is that sending the event does not reach
    // into the destroyed entry.
    LevelUp(6);
}

TEST_F(BottomBarTest, WithStickersOffALevelUpLeavesTheStickerEntryHidden)
{
    auto& bar = MakeBar();
    auto& entry = Entry<StickerSelectorItemView>(bar, "Stickers");
    // Level 9 is above every category's level, yet the entry must stay hidden. A handler that
    // showed the entry on any level change would fail here.
    LevelUp(9);
    EXPECT_FALSE(entry.GetGameObject().ActiveSelf());
}

TEST_F(BottomBarTest, TheTattooEntryIsLockedByTheLowestCollectionLevelAndALevelUpUnlocksIt)
{
    // The higher level is listed first, so an entry that took the first collection's level would
    // show 8 and not the expected 6.
    for (auto [id, level] : {std::pair{1, 8}, std::pair{2, 6}})
    {
        Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel collection;
        collection.Id = id;
        collection.UnlocksAtLevel = level;
        DressUpFakes::FakeCatalogue::Put(catalogue->tattooCollections, collection);
    }
    // Replaces the fixture's 4 and puts the player one level below the lower collection, so that
    // the rise to exactly 6 unlocks the entry.
    profile->level = 5;
    auto& bar = MakeBar();
    auto& entry = Entry<TattooSelectorView>(bar, "Tattoos");
    EXPECT_TRUE(entry.GetGameObject().ActiveSelf());
    EXPECT_EQ(entry.lockView.Get()->text.Get()->Text(), "6");
    TapInRow(bar, entry);
    EXPECT_TRUE(dressUpView->switches.empty()) << "locked: a tap opens nothing";
    LevelUp(6);
    EXPECT_FALSE(entry.lockView.Get()->GetGameObject().ActiveSelf());
    TapInRow(bar, entry);
    EXPECT_EQ(dressUpView->switches, std::vector<std::string>{"ChangeToTattooCollections"});
}

class BottomBarCaptureTest : public BottomBarTest
{
protected:
    // The renderer is built on the loop's engine, so it must be gone before the base fixture takes
    // the loop down.
    ~BottomBarCaptureTest() override { renderer.reset(); }
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(BottomBarCaptureTest, TheBarWithTwoLockedCategories)
{
    // Swaps the label with markup for a plain one in the picture. It has to happen before the bar
    // is made, because the buttons take their texts while it is built.
    texts->texts["Clothes/Bags"] = "Bags";
    auto& bar = MakeBar();
    // The fixed entries' row scrolled to the categories.
    static_cast<RectTransform&>(Row(bar)).SetAnchoredPosition({-560.0f, 0.0f});
    loop.Frames(5, 16);
    ASSERT_EQ(Buttons(bar).size(), 5u);
    // Confirms that the fourth button, Shoes, is locked before the picture is compared, so a wrong
    // state fails with a clear message and not just as differing pixels.
    EXPECT_TRUE(BadgeShown(*Buttons(bar)[3]));
    // The stored picture depends on the fixture's icon colours, texts and level and on the scroll
    // offset of -560, so a change to one of them can make this comparison fail even if the bar's
    // own code is untouched.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "bottom-bar-two-locked",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
