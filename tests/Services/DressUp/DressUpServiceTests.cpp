// The look being edited: every wear rule as a table (replacement, conflicting sub-categories in
// one direction only, single slots, one sticker and one tattoo per location), tucking, frames with
// undo and redo (availability, the first frame, the end frames, an edit dropping redo, frames
// never changed by later edits), the notification order of a step, hidden items, remove-all and
// saving on focus loss.

#include "DressUpTestSupport.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/User/SelectedChallengeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace DressUpTests;
using Drapo::DressUpServices::DressUpService;
using Network::Data::Look;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Only the tucking and remove-all tests use these categories; elsewhere pieces keep category 0,
// because replacement goes by sub-category.
constexpr int Tops = 3, Pants = 4;

// The sub-category decides which worn pieces must make way, and the category whether a piece takes
// part in tucking.
std::shared_ptr<const ShortClothesModel> Piece(int id, int subCategoryId, int categoryId = 0, bool hidden = false)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    item->SubCategoryId = subCategoryId;
    item->CategoryId = categoryId;
    item->IsHidden = hidden;
    return item;
}

// Each test drives one real DressUpService and watches it from three sides: the current look, the
// ordered texts in the notifier, and the values raised by the three subscriptions.
class DressUpServiceTest : public testing::Test
{
protected:
    DressUpServiceTest()
    {
        // The handlers write to members declared after the service. That works because the
        // constructor body runs once all members are initialized.
        service.ShowUndo().Subscribe([this](bool value) { undo.push_back(value); }).AddTo(subscriptions);
        service.ShowRedo().Subscribe([this](bool value) { redo.push_back(value); }).AddTo(subscriptions);
        service.LookModelsUpdated().Subscribe([this](const auto&) { ++lookUpdates; }).AddTo(subscriptions);
    }

    // Sets the first frame and then drops everything raised on the way, so a test sees only the
    // effects of its own steps.
    void Prepare(std::vector<std::shared_ptr<const ShortClothesModel>> items)
    {
        service.PrepareNewLook(std::make_shared<Look>(items));
        notifier->Take();
        undo.clear();
        redo.clear();
        lookUpdates = 0;
    }
    std::vector<int> Worn() const { return service.CurrentLook()->GetIds(); }
    // Undo and redo as last raised.
    std::pair<bool, bool> Buttons() const { return {undo.back(), redo.back()}; }

    // The service initializer below uses all these doubles, so they have to be declared before it.
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    std::shared_ptr<FakeUserStickers> stickers = std::make_shared<FakeUserStickers>();
    std::shared_ptr<FakeUserTattoos> tattoos = std::make_shared<FakeUserTattoos>();
    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::shared_ptr<FakeProfiles> profiles = std::make_shared<FakeProfiles>();
    std::shared_ptr<RecordingSaveLooks> saves = std::make_shared<RecordingSaveLooks>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    DressUpService service{notifier, clothes, stickers, tattoos, catalogue, profiles, saves, selected, tutorial};
    // Buttons() reads the last element, so something must have been raised since Prepare cleared
    // these; on an empty vector back() is undefined.
    std::vector<bool> undo;
    std::vector<bool> redo;
    // Counts every raise, including a step that stays on the same frame, so tests compare it with
    // an earlier reading rather than with a fixed number.
    int lookUpdates = 0;
    // Declared last and therefore destroyed first, while the service and the members its handlers
    // write to still exist.
    Platform::Rx::CompositeDisposable subscriptions;
};

struct ClothesCase
{
    const char* name;
    std::vector<std::pair<int, int>> worn;                   // (id, sub-category)
    // An entry with an empty list is a known sub-category that removes nothing; one that is absent
    // is unknown to the catalogue.
    std::vector<std::pair<int, std::vector<int>>> conflicts; // sub-category -> what it removes
    std::pair<int, int> wear;
    std::vector<int> expected;
    // Compared in order, so a row also fixes whether the old or the new item is announced first.
    std::vector<std::string> notes;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ClothesRuleTest : public DressUpServiceTest, public testing::WithParamInterface<ClothesCase>
{
};

TEST_P(ClothesRuleTest, PutsOnTakesOffAndNotifies)
{
    const auto& row = GetParam();
    // The conflict lists must be in the catalogue before Wear, which is where their effect is
    // checked.
    for (const auto& [sub, removes] : row.conflicts)
        catalogue->AddSubCategory(sub, removes);
    std::vector<std::shared_ptr<const ShortClothesModel>> items;
    for (auto [id, sub] : row.worn)
        items.push_back(Piece(id, sub));
    Prepare(items);
    service.Wear(Piece(row.wear.first, row.wear.second));
    EXPECT_EQ(Worn(), row.expected);
    EXPECT_EQ(notifier->Take(), row.notes);
    EXPECT_EQ(Buttons(), std::pair(true, false)) << "every clothes change saves a frame";
}

// In the third row sub-category 10 removes 20, so item 5 leaves and item 6 in 30 stays; the
// removed item is announced before the new one, the opposite of a plain replacement. In the fourth
// the worn item 7 names 20, but the list of 20 is empty, so both stay on. Only the list of the
// piece being put on counts.
INSTANTIATE_TEST_SUITE_P(
    Table, ClothesRuleTest,
    testing::Values(
        ClothesCase{"WearingTheWornItemTakesItOff", {{1, 10}}, {}, {1, 10}, {}, {"item 1"}},
        ClothesCase{"AReplacementNotifiesTheNewItemThenTheOld", {{1, 10}}, {}, {2, 10}, {2}, {"item 2", "item 1"}},
        ClothesCase{"AConflictingSubCategoryLeaves", {{5, 20}, {6, 30}}, {{10, {20}}}, {7, 10}, {6, 7}, {"item 5", "item 7"}},
        ClothesCase{"TheReverseOnlyWhenItsOwnListNamesIt", {{7, 10}}, {{10, {20}}, {20, {}}}, {5, 20}, {7, 5}, {"item 5"}},
        ClothesCase{"AnUnknownSubCategoryRemovesNothing", {{5, 20}}, {}, {7, 10}, {5, 7}, {"item 7"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUpServiceTest, SingleSlotsChangeOnlyForAnotherItem)
{
    Prepare({});
    service.Wear(Item<MakeupModel>(1));
    service.Wear(Item<HairModel>(2));
    service.Wear(Item<SkinToneResponse>(3));
    EXPECT_THAT(notifier->Take(), ElementsAre("makeup 1", "hair 2", "skin 3")) << "an empty slot: only the new id";
    const int frames = lookUpdates;

    // These are new objects with the same ids, so "the same" means an equal id, not the same
    // pointer.
    service.Wear(Item<MakeupModel>(1));
    service.Wear(Item<HairModel>(2));
    service.Wear(Item<SkinToneResponse>(3));
    EXPECT_THAT(notifier->Take(), IsEmpty()) << "wearing the same again takes nothing off";
    EXPECT_EQ(lookUpdates, frames) << "and saves no frame";

    // For single slots the old id is announced before the new one, unlike a clothes replacement.
    service.Wear(Item<MakeupModel>(4));
    service.Wear(Item<HairModel>(5));
    service.Wear(Item<SkinToneResponse>(6));
    EXPECT_THAT(notifier->Take(), ElementsAre("makeup 1", "makeup 4", "hair 2", "hair 5", "skin 3", "skin 6"));
    EXPECT_TRUE(service.IsWearingNow(*Item<HairModel>(5)));
}

TEST_F(DressUpServiceTest, OneStickerAndOneTattooPerLocation)
{
    Prepare({});
    service.Wear(Item<StickerModel>(1, 0, Currency::Coin, 7));
    service.Wear(Item<StickerModel>(2, 0, Currency::Coin, 8));
    // Takes location 7 from sticker 1, while sticker 2 at location 8 stays. The old sticker is
    // announced first, then the new one.
    service.Wear(Item<StickerModel>(3, 0, Currency::Coin, 7));
    EXPECT_EQ(service.CurrentLook()->GetStickersIds(), (std::vector{2, 3}));
    EXPECT_THAT(notifier->Take(), ElementsAre("sticker 1", "sticker 2", "sticker 1", "sticker 3"));
    service.Wear(Item<StickerModel>(3, 0, Currency::Coin, 7));
    EXPECT_EQ(service.CurrentLook()->GetStickersIds(), (std::vector{2})) << "tapped again: taken off";

    // A stored look may hold two tattoos at one location: both make way.
    auto look = std::make_shared<Look>();
    look->Add(Item<TattooModel>(10, 0, Currency::Coin, 4));
    look->Add(Item<TattooModel>(11, 0, Currency::Coin, 4));
    look->Add(Item<TattooModel>(12, 0, Currency::Coin, 5));
    // Called directly because Prepare only takes clothes; the Take that follows drops the
    // notifications of the setup.
    service.PrepareNewLook(look);
    notifier->Take();
    // Tattoos 10 and 11 share location 4 with the new one and leave in the order they were added;
    // 12 at location 5 is untouched.
    service.Wear(Item<TattooModel>(13, 0, Currency::Coin, 4));
    EXPECT_EQ(service.CurrentLook()->GetTattooIds(), (std::vector{12, 13}));
    EXPECT_THAT(notifier->Take(), ElementsAre("tattoo 10", "tattoo 11", "tattoo 13"));
    service.Wear(Item<TattooModel>(13, 0, Currency::Coin, 4));
    EXPECT_EQ(service.CurrentLook()->GetTattooIds(), (std::vector{12}));
}

TEST_F(DressUpServiceTest, ATuckedLookTucksEveryTopAndEndsWithTheLastTuckableBottom)
{
    // Kept in a variable because wearing the same piece a second time is how the test takes it
    // off.
    const auto pants = Piece(2, 41, Pants);
    Prepare({Piece(1, 31, Tops), pants});
    EXPECT_TRUE(service.TuckAvailable());
    service.SetTuckState(true);
    EXPECT_EQ(service.CurrentLook()->TuckedClothesIds(), (std::set{1}));
    // Sub-category 32 differs from 31, so this top joins the first instead of replacing it. It is
    // tucked without another SetTuckState call.
    service.Wear(Piece(3, 32, Tops));
    EXPECT_EQ(service.CurrentLook()->TuckedClothesIds(), (std::set{1, 3})) << "another top goes in as well";
    // This takes the pants off, the only bottom in the look. Both tops stay on but must not remain
    // marked as tucked.
    service.Wear(pants);
    EXPECT_FALSE(service.TuckAvailable());
    EXPECT_THAT(service.CurrentLook()->TuckedClothesIds(), IsEmpty());

    const int frames = lookUpdates;
    service.SetTuckState(true);
    EXPECT_EQ(lookUpdates, frames) << "nothing to tuck into: no frame";
    EXPECT_THAT(service.CurrentLook()->TuckedClothesIds(), IsEmpty());
}

TEST_F(DressUpServiceTest, FramesOfferUndoAndRedoAndStayAsTheyWereSaved)
{
    Prepare({Piece(1, 10)});
    // Prepare emptied the recorded values, so the state has to be raised again before Buttons()
    // can read it.
    service.UpdateStoryButtonsAvailability();
    EXPECT_EQ(Buttons(), std::pair(false, false)) << "after prepare";
    service.Wear(Piece(2, 20));
    EXPECT_EQ(Buttons(), std::pair(true, false));
    service.Wear(Piece(3, 30));
    // The frames are {1}, {1, 2} and {1, 2, 3}; one step back restores the second and leaves one
    // on either side.
    service.GoToStep(-1);
    EXPECT_EQ(Buttons(), std::pair(true, true));
    EXPECT_EQ(Worn(), (std::vector{1, 2}));
    // The new frame {1, 2, 4} takes the place of {1, 2, 3}, which can no longer be reached.
    service.Wear(Piece(4, 40));
    EXPECT_EQ(Buttons(), std::pair(true, false)) << "an edit after undo drops redo";

    const int updates = lookUpdates;
    service.GoToStep(+1);
    EXPECT_EQ(lookUpdates, updates + 1) << "+1 on the last frame stays there and still raises";
    EXPECT_EQ(Worn(), (std::vector{1, 2, 4}));

    // Holding the old look keeps it alive, so a new one cannot reuse its address and the pointer
    // comparison below is meaningful.
    const auto before = service.CurrentLook();
    service.GoToStep(std::numeric_limits<int>::min());
    EXPECT_EQ(Worn(), (std::vector{1})) << "back to the first frame, without overflow";
    EXPECT_EQ(Buttons(), std::pair(false, true));
    EXPECT_NE(service.CurrentLook(), before) << "a step makes a new look";
    service.Wear(Piece(5, 50)); // edits the copy, never the frame
    // Had the edit changed the saved frame, this would show {1, 5} instead of {1}.
    service.GoToStep(-1);
    EXPECT_EQ(Worn(), (std::vector{1}));
    // A step beyond the end stops at the last frame. That is now {1, 5}, since the edit on the
    // first frame dropped the two that followed it.
    service.GoToStep(std::numeric_limits<int>::max());
    EXPECT_EQ(Worn(), (std::vector{1, 5}));
}

TEST_F(DressUpServiceTest, AStepNotifiesTheLookLeftThenTheNewOneWithoutTattoos)
{
    auto look = std::make_shared<Look>(std::vector{Piece(1, 10)});
    look->SetSkinTone(Item<SkinToneResponse>(2));
    look->SetMakeUp(Item<MakeupModel>(3));
    look->SetHair(Item<HairModel>(4));
    look->Add(Item<StickerModel>(5));
    look->Add(Item<TattooModel>(6));
    service.PrepareNewLook(look);
    // Adds a second frame, so there is something to step back from and the two looks differ by
    // item 7.
    service.Wear(Piece(7, 20));
    notifier->Take();
    service.GoToStep(-1);
    // Unchanged pieces are announced twice, once for each look, and item 7 only for the look that
    // was left. Tattoo 6 is worn in both and appears in neither half.
    EXPECT_THAT(notifier->Take(), ElementsAre("skin 2", "item 1", "item 7", "makeup 3", "hair 4", "sticker 5", // left
                                              "skin 2", "item 1", "makeup 3", "hair 4", "sticker 5"));
}

TEST_F(DressUpServiceTest, HiddenItemsThePlayerDoesNotOwnLeaveOnlyTheOwnProfileOrARestoredFrame)
{
    // Hidden and not owned, so this is the piece that has to go; item 2 is hidden as well but gets
    // marked as owned below.
    const auto hidden = Piece(1, 10, 0, true);
    auto hiddenSticker = std::make_shared<StickerModel>();
    hiddenSticker->Id = 9;
    hiddenSticker->IsHidden = true;
    auto look = std::make_shared<Look>(std::vector{hidden, Piece(2, 20, 0, true)});
    look->Add(std::shared_ptr<const StickerModel>(hiddenSticker));
    clothes->owned.insert(2);
    service.PrepareNewLook(look);
    EXPECT_EQ(Worn(), (std::vector{1, 2})) << "challenge dressing keeps them";
    service.Wear(Piece(3, 30));
    // Item 3 goes because of the undo and item 1 because of the ownership check, although the
    // frame was saved with it. The hidden sticker, also not owned, leaves too.
    service.GoToStep(-1);
    EXPECT_EQ(Worn(), (std::vector{2})) << "an undo takes the unowned hidden item out, also in challenge dressing";
    EXPECT_THAT(service.CurrentLook()->GetStickersIds(), IsEmpty());

    // For the own profile the check already runs while the look is prepared, with no step needed.
    profiles->isCurrentPlayer = true;
    service.PrepareNewLook(std::make_shared<Look>(std::vector{hidden}));
    EXPECT_THAT(Worn(), IsEmpty()) << "the own profile never shows it";
}

TEST_F(DressUpServiceTest, RemoveAllTakesOffClothesOnly)
{
    auto look = std::make_shared<Look>();
    look->Add(Item<StickerModel>(5));
    service.PrepareNewLook(look);
    const int frames = lookUpdates;
    service.RemoveAllItems();
    EXPECT_EQ(lookUpdates, frames) << "only stickers: nothing happens";

    // The service keeps the look object it was given, so pieces added here through the test's
    // pointer are worn in the service too.
    look->Add(Piece(1, 10, Tops));
    look->Add(Piece(2, 20, Pants));
    look->SetHair(Item<HairModel>(3));
    service.SetTuckState(true);
    notifier->Take();
    service.RemoveAllItems();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(notifier->Take(), ElementsAre("item 1", "item 2"));
    EXPECT_EQ(service.CurrentLook()->GetStickersIds(), (std::vector{5}));
    EXPECT_NE(service.CurrentLook()->Hair(), nullptr);
    EXPECT_FALSE(service.TuckAvailable());
    EXPECT_THAT(service.CurrentLook()->TuckedClothesIds(), IsEmpty());
    // One raise comes from tucking and one from the removal; taking off two pieces is a single
    // frame.
    EXPECT_EQ(lookUpdates, frames + 2);
}

TEST_F(DressUpServiceTest, LosingTheFocusSavesTheLookForTheSelectedChallengeButNotDuringTheTutorial)
{
    // Losing the focus before a look was prepared must neither fail nor save, and the question two
    // lines down is answered with false.
    service.OnFocusChanged(false);
    EXPECT_THAT(saves->saves, IsEmpty()) << "no look yet";
    EXPECT_FALSE(service.IsWearingNow(*Piece(1, 10)));

    Prepare({Piece(1, 10)});
    // Gaining the focus saves nothing, so the first entry expected below belongs to the next call.
    service.OnFocusChanged(true);
    service.OnFocusChanged(false);
    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->Id = 42;
    selected->SetSelectedChallenge(challenge);
    service.OnFocusChanged(false);
    // With the tutorial available the third loss of focus adds no entry, although a look and a
    // challenge are both present.
    tutorial->available = true;
    service.OnFocusChanged(false);
    // Two saves remain of the three losses of focus after Prepare: the first under -1, as no
    // challenge was selected yet, the second under 42.
    EXPECT_THAT(saves->saves, ElementsAre(std::pair(-1, std::vector{1}), std::pair(42, std::vector{1})));
}

} // namespace
