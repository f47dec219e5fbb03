// One open challenge's card on the home screen: its badges and marks, the level lock, the progress
// of the saved look, the tutorial's fixed texts, and the end of its status.

#include "HomeScreenTestSupport.h"

namespace HomeScreenTests
{
namespace
{

using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;

// Fixture for tests that look at one card at a time; the card is built by the real list from a
// published challenge, not made by hand.
class CardTest : public HomeScreenTest
{
protected:
    // Replaces the whole open list with this one challenge, so the card shown before starts to
    // leave. Cards are pooled, so a reference from an earlier call should not be relied on once
    // another challenge is shown.
    CardChallengeView& ShowOne(const ChallengeSpec& spec)
    {
        ShowOpen({Make(spec)});
        return CardOf(spec.id);
    }
};

TEST_F(CardTest, TheTagBadgeShowsForDailyTheTutorialBadgeForTutorialAndNoneForOtherTags)
{
    // The translation differs from the tag itself, so the test can tell a translated badge text
    // from the raw tag.
    localization->sheet["En"]["UI/Daily"] = "Today only";
    LoadScreen();
    struct Case
    {
        std::optional<std::string> tag;
        bool daily;
        bool tutorial;
        const char* text;
    };
    // Tags match by exact case: "daily" gets no badge. The text is filled in even when the badge
    // is hidden, which is why "daily" and "Weekly" still expect their raw tag, and no tag gives an
    // empty text.
    const Case cases[] = {
        {"Daily", true, false, "Today only"},
        {"Tutorial", false, true, "Tutorial"},
        {"daily", false, false, "daily"},
        {"Weekly", false, false, "Weekly"},
        {std::nullopt, false, false, ""},
    };
    int id = 0;
    for (const Case& test : cases)
    {
        const std::string name = test.tag.value_or("no tag");
        // Each case takes a fresh id, so it counts as a new challenge and not as an update of the
        // card before it.
        CardChallengeView& card = ShowOne({.id = ++id, .tag = test.tag});
        EXPECT_EQ(Shows(card.scheduleTag), test.daily) << name;
        EXPECT_EQ(Shows(card.tutorialTag), test.tutorial) << name;
        EXPECT_EQ(TextOf(card.scheduleTagText), test.text) << name;
    }
}

TEST_F(CardTest, HangersShowForADressCodeOrGlamPointsAndTheFreeBadgeWithoutConditions)
{
    LoadScreen();
    struct Case
    {
        const char* name;
        std::vector<int> requirements;
        int glam;
        bool hanger;
        bool free;
        const char* glamText; // null: hidden
    };
    // The hanger needs either a condition with a positive amount or glamour points, while the free
    // badge looks at the conditions alone. So no conditions with 50 points shows both, and a
    // single condition of 0 items counts as having none.
    const Case cases[] = {
        {"no conditions, no glam", {}, 0, false, true, nullptr},
        {"no conditions, 50 glam", {}, 50, true, true, "50"},
        {"conditions of 2 and 1, no glam", {2, 1}, 0, true, false, nullptr},
        {"a condition of 0 items", {0}, 0, false, true, nullptr},
        {"conditions and glam", {1}, 120, true, false, "120"},
    };
    int id = 0;
    for (const Case& test : cases)
    {
        CardChallengeView& card = ShowOne({.id = ++id, .requirements = test.requirements, .glamourPoints = test.glam});
        EXPECT_EQ(TextOf(card.hangers), test.hanger ? CardChallengeView::HangerString : "") << test.name;
        EXPECT_EQ(Shows(card.dressCodeFreeTag), test.free) << test.name;
        EXPECT_EQ(card.glamRequirement->GetGameObject().ActiveInHierarchy(), test.glamText != nullptr) << test.name;
        if (test.glamText != nullptr)
        {
            EXPECT_EQ(TextOf(card.glamRequirement), test.glamText) << test.name;
        }
    }
}

// The lock compares the player's level with the challenge's: 4 is below 5 and locks, 5 reaches it
// and unlocks.
TEST_F(CardTest, ACardLockedAtLevelFiveForAPlayerAtFourUnlocksWithTheLevelUp)
{
    profile->level = 4;
    LoadScreen();
    CardChallengeView& card = ShowOne({.id = 7, .tag = "Daily", .unlocksAtLevel = 5});
    EXPECT_TRUE(card.lockView->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(card.lockView->text->Text(), "5");
    EXPECT_EQ(card.lockView->hintText->Text(), "Unlocks at level 5");
    EXPECT_FALSE(card.buttonView->Interactable());
    EXPECT_FALSE(Shows(card.tagsGroup)) << "the badges hide under the lock";
    EXPECT_EQ(card.CachedLevel(), 5);

    Tap(static_cast<RectTransform&>(card.GetTransform()));
    // The tap is sent to the card's transform as for an open card, so it is the card's disabled
    // button that stops it.
    EXPECT_TRUE(router->calls.Of("OpenDetailedInfo").empty()) << "a locked card does not open";

    // No new list is published here; the card listens for the level change itself and redraws its
    // lock.
    profile->IncreaseLevel({4, 5, {}});
    EXPECT_FALSE(card.lockView->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(card.buttonView->Interactable());
    EXPECT_TRUE(Shows(card.tagsGroup));
    // The value is 5 both before and after the level up, so it holds the challenge's unlock level
    // and not the player's, which was 4 at first.
    EXPECT_EQ(card.CachedLevel(), 5);

    CardChallengeView& free = ShowOne({.id = 8});
    EXPECT_FALSE(free.lockView->GetGameObject().ActiveInHierarchy()) << "no unlock level: never locked";
}

TEST_F(CardTest, TheSavedLooksProgressIsShownInWholePercentsHalvesToEven)
{
    // Puts clothes 1 and 2 and, below, sticker 5 into the catalogue before the screen loads. The
    // saved looks also name items that are not there.
    for (int id : {1, 2})
    {
        ShortClothesModel clothes;
        clothes.Id = id;
        clothes.SubCategoryId = 10 + id;
        catalogue->Put(catalogue->clothes, clothes);
    }
    StickerModel sticker;
    sticker.Id = 5;
    catalogue->Put(catalogue->stickers, sticker);
    LoadScreen();
    struct Case
    {
        float percent;
        const char* text; // null: no status
        bool lastStep;
    };
    // Halves go to the even neighbour: 62.5 becomes 62 and 63.5 becomes 64, where rounding halves
    // up would give 63 for the first. Zero progress shows no status and no tint at all, and only a
    // full 100 brings the last step message.
    const Case cases[] = {
        {62.5f, "62%", false},
        {63.5f, "64%", false},
        {100.0f, "100%", true},
        {0.0f, nullptr, false},
    };
    int id = 0;
    for (const Case& test : cases)
    {
        ++id;
        Drapo::DressUpServices::SafeLookInfo look;
        // 99 and 8 are no longer in the catalogue: the look counts without them.
        look.Clothes = std::vector<int>{1, 99, 2};
        look.Stickers = std::vector<int>{5, 8};
        // The look is stored under the challenge's id before the card is shown, so the first
        // drawing already finds it.
        savedLooks->looks[id] = look;
        // The fake returns a fraction, as the card expects: 62.5 percent is passed as 0.625 and
        // turned into percent by the card.
        dressCode->onProgress = [&](const auto&, auto, int) { return test.percent / 100.0f; };
        dressCode->calls.Clear();
        CardChallengeView& card = ShowOne({.id = id, .requirements = {2}, .glamourPoints = 30});
        const std::string name = std::to_string(test.percent);
        EXPECT_EQ(card.status->GetGameObject().ActiveInHierarchy(), test.text != nullptr) << name;
        if (test.text != nullptr)
        {
            EXPECT_EQ(TextOf(card.status), test.text) << name;
        }
        EXPECT_EQ(Shows(card.imageTint), test.text != nullptr) << name;
        EXPECT_EQ(Shows(card.lastStepMessage), test.lastStep) << name;
        // Stops the test here if no progress was asked for, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(dressCode->calls.Of("Progress").empty());
        // The look names three clothes and two stickers, but two and one of them are in the
        // catalogue, in keeping with the leading 2 and 1. The closing 30 is the challenge's
        // glamour points.
        EXPECT_EQ(dressCode->calls.Of("Progress").back(), "Progress(2, 1, 0, 1, 30)") << name;
    }

    // A look saved later redraws the card's progress.
    dressCode->onProgress = [](const auto&, auto, int) { return 0.5f; };
    // The id is still that of the last case, whose card showed no status at 0 percent, so the text
    // can only come from the redraw that the save sets off. The fake was replaced first because
    // the old one refers to the loop's variable, which is gone by now.
    savedLooks->Save(id, Network::Data::Look());
    EXPECT_EQ(TextOf(CardOf(id).status), "50%");
}

TEST_F(CardTest, ALevelUpRedrawsEveryCardsProgressAndASavedLookOnlyItsChallengesCard)
{
    LoadScreen();
    // Captured by reference, so each new value waits until a card asks again. A card's text
    // therefore tells whether it was redrawn since the change.
    float progress = 0.25f;
    dressCode->onProgress = [&](const auto&, auto, int) { return progress; };
    ShowOpen({Make({.id = 1, .requirements = {1}}), Make({.id = 2, .requirements = {1}})});
    EXPECT_EQ(TextOf(CardOf(1).status), "25%");
    EXPECT_EQ(TextOf(CardOf(2).status), "25%");

    progress = 0.5f;
    savedLooks->Save(2, Network::Data::Look());
    // Had this card been redrawn too, it would read 50% by now; the old 25% proves that it was
    // left alone.
    EXPECT_EQ(TextOf(CardOf(1).status), "25%") << "another challenge's look";
    EXPECT_EQ(TextOf(CardOf(2).status), "50%");

    progress = 0.75f;
    // The level up carries no challenge id, so every shown card has to react, the one skipped by
    // the save included.
    levelUps->levelUp.OnNext({6, {}});
    EXPECT_EQ(TextOf(CardOf(1).status), "75%");
    EXPECT_EQ(TextOf(CardOf(2).status), "75%");
}

TEST_F(CardTest, BeforeTheTutorialsSubmitStepTheCardShowsTwelveMinutesAndAGlamOfOneHundred)
{
    tutorial->everyStepCompleted = false;
    LoadScreen();
    // The real end is 90 seconds away, so a true countdown could not read 12 minutes; the text
    // must be the tutorial's fixed one.
    CardChallengeView& card = ShowOne({.id = 3, .votingIn = Platform::TimeSpan::FromSeconds(90)});
    EXPECT_EQ(TextOf(card.statusTimeTillExpireText->timerText), "12 min left");
    EXPECT_TRUE(card.glamRequirement->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(card.glamRequirement), CardChallengeView::GlamourPointForTutorial);
    // 120 frames of one second go well past the 90 seconds, so a hidden countdown would have
    // changed the text or removed the challenge by now.
    loop.Frames(120, 1000);
    EXPECT_EQ(TextOf(card.statusTimeTillExpireText->timerText), "12 min left") << "no countdown runs";
    EXPECT_TRUE(cards->calls.Of("RemoveFinishedChallenge").empty());
}

TEST_F(CardTest, TheCountdownRunsToTheStatusEndAndAPassedEndTakesTheChallengeOut)
{
    LoadScreen();
    CardChallengeView& card = ShowOne({.id = 4, .votingIn = Platform::TimeSpan::FromSeconds(125)});
    loop.Step();
    // Minutes are cut, not rounded up: 125 seconds is two full minutes and a rest.
    EXPECT_EQ(TextOf(card.statusTimeTillExpireText->timerText), "2 min left");
    // 70 more seconds leave just under 55, which is below a minute, so the text changes to
    // seconds.
    loop.Frames(70, 1000);
    EXPECT_EQ(TextOf(card.statusTimeTillExpireText->timerText), "54 s left");
    EXPECT_TRUE(cards->calls.Of("RemoveFinishedChallenge").empty());
    // Now 130 seconds have passed against an end at 125. The removal must be asked for exactly
    // once, although frames go on after the end.
    loop.Frames(60, 1000);
    EXPECT_EQ(cards->calls.Of("RemoveFinishedChallenge"), std::vector<std::string>{"RemoveFinishedChallenge(4)"});

    // Finished already: its boundary has passed, it leaves at once.
    ShowOne({.id = 5, .startIn = Platform::TimeSpan::FromDays(-3), .votingIn = Platform::TimeSpan::FromDays(-2)});
    // No frame runs between showing the card and this check, so the removal is asked for while the
    // card is being set up and not by a later tick.
    EXPECT_EQ(cards->calls.Of("RemoveFinishedChallenge").back(), "RemoveFinishedChallenge(5)");
}

TEST_F(CardTest, ThePictureLoadsAgainOnlyForAnotherAddressOrVersionAndAFailedLoadLeavesTheCardUsable)
{
    // No picture cache in these tests: every load that starts fails with an error naming its address.
    Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat("http://pictures.invalid/cards/{0}.png");
    expectedErrors.push_back("http://pictures.invalid/cards/");
    // Counts loads by their logged failures, as each failed load names its address. The id and the
    // ending are both part of the text, so another challenge's picture is not counted.
    auto loadsOf = [&](int id) { return CountLogged("http://pictures.invalid/cards/" + std::to_string(id) + ".png"); };
    LoadScreen();
    const ChallengePtr first = Make({.id = 12, .name = "Garden", .version = 3});
    ShowOpen({first});
    // Gives the started load a frame in which to fail and reach the log; counting straight away
    // could miss it.
    loop.Step();
    EXPECT_EQ(loadsOf(12), 1);

    // Again a copy with the same id and version, so the card gets a new model whose picture has
    // not changed.
    auto renamed = std::make_shared<ChallengeModel>(*first);
    renamed->Name = "Garden party";
    ShowOpen({renamed});
    loop.Step();
    EXPECT_EQ(CardOf(12).mainTitleText->Text(), "Garden party");
    EXPECT_EQ(loadsOf(12), 1) << "same address and version: no second load";

    auto newer = std::make_shared<ChallengeModel>(*renamed);
    // The address is built from the id alone, so it stays the same here. Only the card's own
    // comparison of versions can start the second load.
    newer->Version = 4;
    ShowOpen({newer});
    loop.Step();
    EXPECT_EQ(loadsOf(12), 2) << "a new version loads again";

    // The failed picture leaves the card usable.
    Tap(static_cast<RectTransform&>(CardOf(12).GetTransform()));
    EXPECT_EQ(router->calls.Of("OpenDetailedInfo").size(), 1u);
}

TEST_F(CardTest, MarkupInANameShowsAsPlainTextAndTheDraftMarkFollowsTheChallenge)
{
    LoadScreen();
    // Names come from outside the screen's own texts, so tags in them must appear as typed and not
    // style the title.
    CardChallengeView& card = ShowOne({.id = 6, .name = "<b>Bold</b> & <color=red>red", .isDraft = true});
    EXPECT_EQ(card.mainTitleText->Text(), Platform::Engine::RichText::Escape("<b>Bold</b> & <color=red>red"));
    // Guards the check above: if Escape returned its input unchanged, that comparison would pass
    // with the markup still active.
    EXPECT_NE(card.mainTitleText->Text(), "<b>Bold</b> & <color=red>red");
    EXPECT_TRUE(Shows(card.draftMark));
    // A challenge that is not a draft must have the mark hidden, whatever the card showed before.
    EXPECT_FALSE(Shows(ShowOne({.id = 9}).draftMark));
}

} // namespace
} // namespace HomeScreenTests
