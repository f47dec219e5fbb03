// The tattoo collections and the tattoo list: the collections by unlock level and cut to the
// challenge's tattoos, a locked collection that only hints, an unlocked one that opens its
// tattoos; the tattoo list's hidden tattoos, owned index and filter (followed only while enabled);
// a tattoo worn in place of the one at its location, a locked worn tattoo that only hints, the
// level-up that redraws the cards; and the headless capture of the collections with a locked one.

#include "DressUp/Cards/CardTestSupport.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Tattoos/TattooTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooCollectionsView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattoosView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooTemplates;

// Returns the record by value, because the catalogue stores it. The shared pointers that the list
// and the look need are fetched from there later through Record.
TattooModel Tattoo(int id, const char* name, int location, int price, bool hidden = false)
{
    TattooModel tattoo;
    tattoo.Id = id;
    tattoo.Name = std::string(name);
    tattoo.LocationId = location;
    tattoo.Price = price;
    tattoo.IsHidden = hidden;
    return tattoo;
}

// Serves both the collection list and the tattoo list. The records live in the fake catalogue,
// which the views reach as the cache service; the profile's level decides what is locked. The
// collection list fills itself from the catalogue, whereas the tattoo list waits for a list from
// the fake tattoo service. Changes to the look come back to the cards as announcements of the ids
// concerned.
class TattooListTest : public ViewTests::ViewTest
{
protected:
    TattooListTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(services.localization);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(userTattoos);
        container.Bind<Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService>().FromInstance(environment);
        container.Bind<Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService>().FromInstance(tattoos);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Start();
        services.Resolve(container);
        services.localization->sheet["En"] = {{"Common/UnlocksAt", "Unlocks at {0}"}};
        // Level 5 lies between the unlock levels used below: collections 2 (level 2) and 3 (level
        // 4) are open, collection 1 (level 6) is locked, and a single level-up opens it.
        profile->level = 5;
        DressupImagesUrls urls;
        urls.TattooIcon = std::string("tattoo/{0}.png");
        urls.TattooCollectionIcon = std::string("collection/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        // Collections at levels 6, 2 and 4 (ids 1, 2, 3); tattoos 11 and 12 at one location.
        Collection(1, "Roses", 6, {Tattoo(11, "Rose", 1, 300), Tattoo(12, "Thorn", 1, 300)});
        // Star also sits at location 1, together with Rose and Thorn from the first collection.
        // The swap test relies on that to see tattoos replaced across collections.
        Collection(2, "Stars", 2, {Tattoo(21, "Star", 1, 200), Tattoo(22, "Comet", 2, 200)});
        Collection(3, "Waves", 4, {Tattoo(31, "Wave", 3, 250)});
        // Collection and tattoo ids do not overlap, so one loop can register every id under both
        // prefixes; the surplus pictures are not asked for.
        for (int id : {1, 2, 3, 11, 12, 21, 22, 31})
        {
            pictures->Add("tattoo/" + std::to_string(id) + ".png", 8, 8, {60, 60, 90, 255});
            pictures->Add("collection/" + std::to_string(id) + ".png", 8, 8, {90, 60, 60, 255});
        }
        // The wear operations announce the tattoo taken off and the one put on, as the service does.
        dressUp->wearClothes = true;
        // Announces both the tattoos that were worn and those in the new look. With Star (21) and
        // Thorn (12) worn and Rose (11) put on, worn becomes {11} and the ids 11, 12 and 21 are
        // announced. Announcing just the new look would leave the replaced cards marked as worn.
        dressUp->lookModelsUpdated
            .Subscribe(
                [this](const auto& look)
                {
                    std::set<int> changed(worn.begin(), worn.end());
                    worn.clear();
                    for (const auto& tattoo : look->Tattoos())
                        worn.insert(tattoo->Id);
                    changed.insert(worn.begin(), worn.end());
                    for (int id : changed)
                        notifier->ForceUpdateTattoo(id);
                })
            .AddTo(subscriptions);
    }
    // Clears the static image patterns, which would otherwise carry over into the next test in the
    // same process.
    ~TattooListTest() override
    {
        services.End();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // Stores the collection and also each of its tattoos on its own, since the lists look up both.
    // The tattoos get no reference back to their collection here, so a card's collection name and
    // unlock level come from the membership set up in this method.
    void Collection(int id, const char* name, int level, std::vector<TattooModel> members)
    {
        TattooCollectionModel collection;
        collection.Id = id;
        collection.Name = std::string(name);
        collection.UnlocksAtLevel = level;
        // The collection gets its own copies. Replacing a tattoo record later, as the hidden
        // tattoo test does, leaves the membership as it is.
        collection.Tattoos = members;
        DressUpFakes::FakeCatalogue::Put(catalogue->tattooCollections, collection);
        for (auto& tattoo : members)
            DressUpFakes::FakeCatalogue::Put(catalogue->tattoos, tattoo);
    }
    // Fetches the record as it is at the time of the call, so a tattoo replaced in the catalogue
    // before Publish is listed in its new form.
    std::shared_ptr<const TattooModel> Record(int id) { return catalogue->GetTattooModelById(id); }

    // Works for either list template. The longer step is there because the collection list loads
    // on its own after creation, and tests read its cards straight after this call.
    template <typename T> T& Make(const TypedTemplate<T>& list)
    {
        RectTransform& place = ViewTests::MakeRect("ListPlace", Root(), {1125.0f, 1400.0f});
        place.GetGameObject().AddComponent<Image>().SetColor({0.99f, 0.97f, 0.98f, 1.0f});
        auto& view = Instantiator(container).InstantiateTemplateForComponent(list, &place);
        Step(100);
        return view;
    }
    // Turns ids into catalogue records in the order given and steps until the cards are drawn, so
    // the checks can follow directly. Each id has to exist in the catalogue.
    void Publish(std::vector<int> ids)
    {
        auto list = std::make_shared<std::vector<std::shared_ptr<const TattooModel>>>();
        for (int id : ids)
            list->push_back(Record(id));
        tattoos->tattoos.OnNext(list);
        Step(100);
    }
    // Changes the look directly, with no announcement and without replacing what is already at
    // that location. It therefore belongs before Publish, and it can put two tattoos at one
    // location. The id is noted in worn so that the next look change announces it as taken off.
    void Wearing(int id)
    {
        dressUp->look->Add(Record(id));
        worn.insert(id);
    }

    // A template because the two lists have different card types. It gives null when the id has no
    // active card.
    template <typename TView> static auto* CardOf(TView& view, int id)
    {
        const auto found = view.ActiveItems().find(id);
        return found == view.ActiveItems().end() ? nullptr : found->second.Get();
    }
    // Treats a view without data as empty, so an empty result alone does not tell an empty list
    // from one that was never filled.
    template <typename TView> static std::vector<int> Shown(TView& view)
    {
        std::vector<int> ids;
        if (view.Data())
            for (const auto& item : *view.Data())
                ids.push_back(item->Id);
        return ids;
    }
    template <typename T> static bool Active(const Ref<T>& object)
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return object && object->ActiveSelf();
        else
            return object && object->GetGameObject().ActiveSelf();
    }
    // Reads the first canvas group, which must exist. The tests expect 0.2 for a locked card and 1
    // for an open one.
    template <typename TCard> static float Alpha(TCard& card) { return card.canvasGroup.front()->Alpha(); }
    template <typename TCard> void TapCard(TCard& card) { Tap(card.itemButton->GetRectTransform()); }
    // The level is stored before it is announced, so a card that reads the profile while handling
    // the announcement finds the new level.
    void LevelUp(int level)
    {
        profile->level = level;
        profile->levelChanged.OnNext({level, {}});
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardTests::CardServices services;
    // Bound as the cache service: the source of collections and tattoo records for the views as
    // well as for Record.
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<DressUpFakes::FakeUserTattoos> userTattoos = std::make_shared<DressUpFakes::FakeUserTattoos>();
    // Holds the contents of the challenge. Setting them announces nothing, so a list picks them up
    // when it is next enabled.
    std::shared_ptr<Support::Fakes::FakeChallengeEnvironment> environment = std::make_shared<Support::Fakes::FakeChallengeEnvironment>();
    std::shared_ptr<Support::Fakes::FakeTattooService> tattoos = std::make_shared<Support::Fakes::FakeTattooService>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    Platform::Rx::CompositeDisposable subscriptions;
    // A set suffices here, since the tests compare which tattoos are worn and not their order.
    std::set<int> worn;
};

// The unlock levels 2, 4 and 6 belong to ids 2, 3 and 1, which gives the expected order. At level
// 5 Roses is locked, and reaching exactly 6 opens it, so the bound is inclusive.
TEST_F(TattooListTest, CollectionsListByLevelALockedOneOnlyHintsAndAnUnlockedOneOpensItsTattoos)
{
    auto& view = Make(TattooTemplates::Collections());
    EXPECT_EQ(Shown(view), (std::vector<int>{2, 3, 1})) << "by unlock level";
    auto& roses = *CardOf(view, 1);
    auto& waves = *CardOf(view, 3);
    EXPECT_EQ(roses.brandName->Text(), "Roses");
    EXPECT_TRUE(roses.Locked());
    EXPECT_FLOAT_EQ(Alpha(roses), 0.2f);
    EXPECT_EQ(roses.buyButton->levelLabel->Text(), "6");
    EXPECT_FALSE(Active(roses.itemCostView));

    TapCard(roses);
    EXPECT_EQ(roses.cardHint->label->Text(), "Unlocks at 6");
    EXPECT_TRUE(dressUpView->changes.empty());
    // Together with the unchanged view list this shows that the tap on a locked collection stopped
    // at the hint and did not prepare the tattoo list either.
    EXPECT_EQ(filters->CategoryId(), 0) << "the filter is left alone";

    // Opening a collection does two things: it sets a filter for category -3 with the collection's
    // tattoos, here just 31, and it switches to the tattoo view. The filter carries no relations,
    // because it comes from a collection and not from a choice such as a colour.
    TapCard(waves);
    EXPECT_FALSE(waves.IsWaitingForLook()) << "a collection never waits for the model";
    EXPECT_EQ(dressUpView->changes, (std::vector<ViewType>{ViewType::Tattoos}));
    EXPECT_EQ(filters->CategoryId(), -3);
    EXPECT_EQ(filters->FoundedItems(), (std::vector<int>{31}));
    EXPECT_TRUE(filters->SelectedRelations().empty());

    // The same card reference is checked before and after, without a step: the level-up has to
    // update the existing card at once.
    LevelUp(6);
    EXPECT_FALSE(roses.Locked());
    EXPECT_FLOAT_EQ(Alpha(roses), 1.0f) << "unlocked in place";
    EXPECT_EQ(roses.buyButton->levelLabel->Text(), "");
}

// The cases separate an empty list from an absent one: empty means no collection is listed, absent
// means no restriction. In the first case 11 and 12 both belong to collection 1, which is listed
// once, and the unknown 99 adds nothing.
TEST_F(TattooListTest, TheChallengesTattoosDecideWhichCollectionsAreListedEachTimeTheListIsEnabled)
{
    auto& view = Make(TattooTemplates::Collections());
    struct Case
    {
        const char* what;
        std::optional<std::vector<int>> tattooIds;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{"two tattoos, one unknown", std::vector<int>{11, 99, 12}, {1}}, Case{"an empty list", std::vector<int>{}, {}},
                          Case{"no list", std::nullopt, {2, 3, 1}}})
    {
        SCOPED_TRACE(c.what);
        ContentIds contents;
        // Left unset when the case has no list, because assigning an empty vector would mean a
        // challenge without any tattoos.
        if (c.tattooIds)
            contents.TattooIds = *c.tattooIds;
        environment->contents = contents;
        // The challenge contents are read on enabling, so the list is switched off and on for each
        // case.
        view.GetGameObject().SetActive(false);
        view.GetGameObject().SetActive(true);
        Step(100);
        EXPECT_EQ(Shown(view), c.shown);
    }
    // A catalogue without collections keeps what the list shows.
    catalogue->tattooCollections->Clear();
    // The case without a list ran last, so all three collections are on show and have to survive
    // this reload. Reordering the cases would change what is expected here.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{2, 3, 1}));
}

// Whether the list filters depends on the category of the current filter: -3 is its own, and with
// any other value used here it fetches every tattoo. That is decided on enabling and again for
// results that arrive while it is enabled.
TEST_F(TattooListTest, TheTattooListFollowsTheTattooFilterOnlyWhileEnabledAndListsAHiddenTattooOnlyWhenOwned)
{
    auto& view = Make(TattooTemplates::Tattoos());
    EXPECT_EQ(tattoos->calls.All(), (std::vector<std::string>{"FetchAll()"})) << "no tattoo filter: every tattoo";
    filters->SetFounded({}, {21, 22}, -3);
    EXPECT_EQ(tattoos->calls.All().back(), "UpdateFilteredModels([21, 22])");

    userTattoos->owned = {21, 12};
    // Replaces two records with hidden versions before publishing. Thorn (12) is owned and stays,
    // Comet (22) is not and drops out, so [21, 12, 22, 31] becomes [21, 12, 31].
    DressUpFakes::FakeCatalogue::Put(catalogue->tattoos, Tattoo(12, "Thorn", 1, 300, true));
    DressUpFakes::FakeCatalogue::Put(catalogue->tattoos, Tattoo(22, "Comet", 2, 200, true));
    Publish({21, 12, 22, 31});
    EXPECT_EQ(Shown(view), (std::vector<int>{21, 12, 31})) << "a hidden tattoo only when owned";
    // Two owned tattoos come first, so the first one for sale is at index 2, which is Wave (31),
    // and its card draws the border.
    EXPECT_EQ(view.CachedOwnedIndex(), 2);
    EXPECT_TRUE(Active(CardOf(view, 31)->borderLine));
    EXPECT_FALSE(Active(CardOf(view, 21)->itemCostView)) << "owned: no price";
    // Thorn is owned as well, but its collection opens at 6 and the player is at 5, so it is
    // locked on top of that.
    EXPECT_FALSE(Active(CardOf(view, 12)->itemCostView)) << "locked: no price";
    EXPECT_TRUE(Active(CardOf(view, 31)->itemCostView));
    // The collection's name, found through the tattoo's membership in collection 3.
    EXPECT_EQ(CardOf(view, 31)->brandName->Text(), "Waves");

    tattoos->calls.Clear();
    view.GetGameObject().SetActive(false);
    // Category 7 belongs to another list. The result arrives while this one is disabled, and it
    // stays the current filter when the list is enabled again.
    filters->SetFounded({RelationType::Color}, {5}, 7);
    EXPECT_TRUE(tattoos->calls.Empty()) << "a hidden list does not follow the filter";
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(tattoos->calls.All(), (std::vector<std::string>{"FetchAll()"})) << "another list's filter: every tattoo";
    filters->SetFounded({}, {31}, -3);
    EXPECT_EQ(tattoos->calls.Count("UpdateFilteredModels"), 1) << "enabled again: followed once";
}

// Star, Thorn and Rose all sit at location 1, and Thorn and Rose belong to the collection that
// opens at level 6. The test first shows that the lock blocks even taking a tattoo off, then
// raises the level and swaps.
TEST_F(TattooListTest, ATattooGoesOnInPlaceOfTheOneAtItsLocationAndALockedWornOneOnlyHints)
{
    auto& view = Make(TattooTemplates::Tattoos());
    // Two tattoos at one location are put straight into the look, so that the later swap has to
    // remove more than one.
    Wearing(21);
    Wearing(12);
    Publish({12, 21, 11});
    auto& thorn = *CardOf(view, 12);
    auto& star = *CardOf(view, 21);
    auto& rose = *CardOf(view, 11);
    EXPECT_TRUE(Active(star.line));
    EXPECT_TRUE(Active(thorn.line));

    // Thorn (level 6, worn) is locked: its tap hints and leaves it on.
    TapCard(thorn);
    EXPECT_EQ(thorn.cardHint->label->Text(), "Unlocks at 6");
    EXPECT_EQ(dressUp->calls.Count("Wear"), 0);
    // Rose belongs to the same locked collection as Thorn and is dimmed too, although it is not
    // worn.
    EXPECT_FLOAT_EQ(Alpha(rose), 0.2f);

    // At level 6 Rose goes on where Star and Thorn sit: both come off, all three cards redrawn.
    LevelUp(6);
    EXPECT_FLOAT_EQ(Alpha(rose), 1.0f) << "a level-up redraws the tattoo cards";
    // The tap replaces both worn tattoos. All three cards are checked without a step, so the
    // announcements have to redraw them during the tap.
    TapCard(rose);
    EXPECT_EQ(worn, (std::set<int>{11}));
    EXPECT_TRUE(Active(rose.line));
    EXPECT_FALSE(Active(star.line));
    EXPECT_FALSE(Active(thorn.line));
    // Reports the look as loaded, which ends the wait that putting Rose on began and lets the next
    // tap take it off.
    dressUp->InvokeLookLoadCompletion(true);
    Step(50);
    EXPECT_FALSE(rose.IsWaitingForLook());
    TapCard(rose);
    EXPECT_TRUE(worn.empty()) << "a tap on the worn tattoo takes it off";
}

class TattooListCaptureTest : public TattooListTest
{
protected:
    // The renderer uses the engine owned by the base fixture's loop and must be released before
    // that loop is.
    ~TattooListCaptureTest() override { renderer.reset(); }
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

// Keeps the fixture's level 5, so Stars and Waves are drawn open, and Roses comes last, dimmed and
// with its unlock level 6.
TEST_F(TattooListCaptureTest, TheCollectionsWithALockedOne)
{
    const std::vector<std::pair<int, Color32>> icons = {{1, {200, 60, 90, 255}}, {2, {240, 200, 60, 255}}, {3, {60, 140, 200, 255}}};
    // The icons are added before the list is made, because it starts loading its cards on
    // creation.
    for (const auto& [id, colour] : icons)
        pictures->Add("collection/" + std::to_string(id) + ".png", 64, 64, colour);
    auto& view = Make(TattooTemplates::Collections());
    // Further frames after Make, so that pictures and layout have settled before the capture.
    loop.Frames(30, 16);
    // A missing card ends the test here instead of showing up as an unexplained image difference.
    ASSERT_EQ(Shown(view).size(), 3u);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "tattoo-collections-one-locked",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
