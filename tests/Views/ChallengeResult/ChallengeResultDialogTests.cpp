// The result dialog as the results flow and the router show it: the title, the badge at the
// server's place, the big star, the strip of ten looks snapped to the player's own, the share of
// the part between the markers, the close order with the tutorial's last step, and how it looks.

#include "ChallengeResult/ResultViewsTest.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Support/Text/CultureScope.h"

namespace ViewTests
{
namespace
{

using Step = Drapo::ApplicationLayer::Tutorial::ITutorialService::Step;
using ResultDialogTest = ResultViewsTest;

// Covers one opening from end to end with the default response: nine related looks plus the
// player's own make the ten rows. Everything is read right after Show without running more frames,
// so texts, row order, snap position and pictures must all be in place by then.
TEST_F(ResultDialogTest, TheDialogShowsTheServersPlaceTheStarsAndTheRankingSnappedToThePlayer)
{
    Support::ScopedCulture german("de-DE");
    auto& dialog = Show(Response());

    // The challenge's name carries markup, so the title has to hold its escaped form; unescaped,
    // the tags would act on the label.
    EXPECT_EQ(dialog.challengeName->Text(), "Results of " + Platform::Engine::RichText::Escape("Garden <b>party</b>"));
    // The response's Place counts from zero: 1 becomes "2" on the badge, while the player's row in
    // the strip has index 2 and so stands third.
    EXPECT_EQ(dialog.placeLabel->userPlace->Text(), "2") << "the server's place, not the row in the strip";
    EXPECT_EQ(dialog.starComponent->totalValueLabel->Text(), "4.2") << "labels write a point in any culture";
    EXPECT_EQ(dialog.starComponent->bonusStars[0]->title->Text(), "Voting");
    EXPECT_TRUE(dialog.getRewardButton->Interactable()) << "one reward is still unclaimed";

    LooksView& looks = *dialog.looksView;
    // Rows run by falling stars: 4.8, 4.2, 4.2, 3.9, 3.3, 3.1, 2.6, 2.0, 1.4, 0.7. The names below
    // follow from that order.
    ASSERT_EQ(looks.Rows().size(), 10u);
    // The tied unnamed look (the third of the group) comes before the player and takes the third
    // placeholder name; the other unnamed ones take theirs by their position.
    EXPECT_EQ(Names(looks), (std::vector<std::string>{Platform::Engine::RichText::Escape("<b>Zoe</b>"),
                                                      PlaceholderNames[2], "Me", PlaceholderNames[4], "Noa", "Mila",
                                                      "Ada", "Ines", "Lea", PlaceholderNames[6]}));
    EXPECT_EQ(looks.Rows()[1]->score->Text(), "4.2");
    for (size_t row = 0; row < looks.Rows().size(); ++row)
        EXPECT_EQ(looks.Rows()[row]->border->ActiveSelf(), row == 2) << row;
    EXPECT_TRUE(looks.Rows()[2]->girl->Enabled()) << "the picture shows once it has loaded";

    // Snapped to the player's row (index 2) with the padding from the strip's width.
    const float width = static_cast<RectTransform&>(looks.scroll->GetTransform()).Rect().width;
    EXPECT_FLOAT_EQ(looks.ItemWidth(), ChallengeResultTemplates::LookSize.x);
    EXPECT_EQ(looks.Padding(), StripPadding(width, ChallengeResultTemplates::LookSize.x));
    EXPECT_EQ(looks.layoutGroup->Padding().left, looks.Padding());
    EXPECT_FLOAT_EQ(looks.scroll->Content()->AnchoredPosition().x,
                    SnapPosition(ChallengeResultTemplates::LookSize.x, 2, ChallengeResultTemplates::LookSpacing,
                                 looks.Padding()));

    // The router's handle reads the dialog while it lives.
    auto handle = adapter->GetChallengeResultDialog();
    // The dialog is already loaded, so the handle must be complete without a further frame.
    ASSERT_TRUE(handle.IsCompletedSuccessfully());
    EXPECT_TRUE(handle.Result()->IsShowing());
    EXPECT_EQ(handle.Result()->Model()->Response, dialog.Response());
}

// Response(false) marks the single reward as claimed, which leaves the gift button nothing to
// give.
TEST_F(ResultDialogTest, ABadgeTakesItsPlacesStyleOrTheDefaultAndAClaimedResultDisablesTheGift)
{
    auto& dialog = Show(Response(false));
    EXPECT_FALSE(dialog.getRewardButton->Interactable());
    const auto styles = ChallengeResultTemplates::PlaceStyles();
    PlaceLabel& badge = *dialog.placeLabel;
    // Each pair is a shown place and the style key expected for it. Places 1 and 3 have a style
    // under their own number; 4 and 10 have none and fall back to key 0.
    for (const auto& [place, key] : std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {4, 0}, {10, 0}})
    {
        // One badge is restyled on each pass, so every call has to overwrite what the previous
        // place left, the crown included. SetPlace takes the place as shown and adds nothing to
        // it.
        badge.SetPlace(place);
        EXPECT_EQ(badge.userPlace->Text(), std::to_string(place));
        EXPECT_EQ(badge.userPlace->Color(), styles->styles.at(key).color) << place;
        EXPECT_EQ(badge.crown->Color(), styles->styles.at(key).color) << place;
        EXPECT_EQ(badge.crown->Sprite().has_value(), styles->styles.at(key).crown.has_value()) << place;
        EXPECT_EQ(badge.crown->Enabled(), styles->styles.at(key).crown.has_value()) << place << ": a crown only where the style has one";
        EXPECT_EQ(badge.laurels[1]->Color(), styles->styles.at(key).color) << place;
    }
}

TEST_F(ResultDialogTest, SharingTakesThePartBetweenTheMarkersWithTheStarsInTheDevicesFormat)
{
    Support::ScopedCulture german("de-DE");
    auto& dialog = Show(Response());
    Tap(static_cast<RectTransform&>(dialog.shareButton->GetTransform()));
    // The markers' heights are taken in screen pixels, the unit of the captured picture, so their
    // difference can be compared with its height directly.
    const float low = Platform::Engine::RectTransformUtility::WorldToScreenPoint(dialog.lowPoint->Position()).y;
    const float high = Platform::Engine::RectTransformUtility::WorldToScreenPoint(dialog.highPoint->Position()).y;
    loop.Frames(2, 16);

    ASSERT_EQ(sharing->shared.size(), 1u);
    const auto& share = sharing->shared[0];
    // The three share texts in the sheet are identical, so the expected line does not depend on
    // which is used. The comma comes from the German culture; the label in the dialog keeps its
    // point for the same 4.2.
    EXPECT_EQ(share.model.Description, std::string("I got 4,2 stars!\n") + Drapo::ApplicationLayer::Links::AppLink);
    EXPECT_TRUE(share.model.Title.empty());
    // This flag tells of the moment of sharing, while IsDestroyed below asks about the present:
    // the texture has to outlive the share and then go.
    ASSERT_TRUE(share.pictureAlive);
    EXPECT_EQ(share.model.Picture->Width(), Platform::Engine::Screen::Width());
    EXPECT_EQ(share.model.Picture->Height(), static_cast<int>(high - low));
    // Without this lower bound, markers lying almost on top of each other would still satisfy the
    // height check above.
    EXPECT_GT(high - low, 300.0f);
    EXPECT_TRUE(share.model.Picture->IsDestroyed()) << "the texture is freed after the share";
    EXPECT_EQ(gameEvents->calls.Of("TrackShare"), (std::vector<std::string>{"TrackShare(challenge_result, 7)"}));
}

TEST_F(ResultDialogTest, ClosingSlidesOutGivesTheRowsBackAndEndsTheTutorialOnlyWhileItRuns)
{
    // Both passes use the same fixture, so the completed steps are cleared but the recorded
    // tutorial events add up. The close event counts 0 then 1 in the first pass and 1 then 2 in
    // the second: it is sent on every close, whereas the TutorialComplete step is completed only
    // while the tutorial runs.
    for (const bool tutorialRuns : {true, false})
    {
        SCOPED_TRACE(tutorialRuns);
        tutorial->completed.clear();
        tutorial->available = tutorialRuns;
        auto& dialog = Show(Response());
        // The task is taken before the tap so that it belongs to this showing and its close can be
        // timed.
        auto closed = dialog.WaitForClosed();
        const int touches = vibration->touches;
        Tap(static_cast<RectTransform&>(dialog.okButton->GetTransform()));
        EXPECT_EQ(vibration->touches, touches + 1) << "the OK button plays a light tap";
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf()) << "it slides out first";
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialVotingResultsClose"), tutorialRuns ? 0 : 1);

        // Only a lower bound: the task must not complete before the slide has had its time.
        EXPECT_GE(SecondsUntil(closed), 0.39);
        EXPECT_FALSE(dialog.IsShowing());
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        EXPECT_TRUE(dialog.looksView->Rows().empty()) << "the rows went back to the pool";
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialVotingResultsClose"), tutorialRuns ? 1 : 2);
        EXPECT_EQ(tutorial->completed.contains(Step::TutorialComplete), tutorialRuns);
        // A handle asked for after the close still completes, but reports a dialog that is not
        // showing and has no model.
        auto handle = adapter->GetChallengeResultDialog();
        EXPECT_FALSE(handle.Result()->IsShowing());
        EXPECT_EQ(handle.Result()->Model(), nullptr);
    }
}

TEST_F(ResultDialogTest, TheDialogAsThePlayerSeesIt)
{
    Show(Response());
    // The frames let the opening settle before the picture is compared.
    loop.Frames(20, 16);
    EXPECT_TRUE(LooksLike("result-dialog-ten-looks"));
}

} // namespace
} // namespace ViewTests
