// The enlarged looks: opened from the result strip (with the owner's icon when the owner is
// known), entering left, right, left across showings and leaving the way they came, closed by the
// background only once entered, fading the result dialog's share button meanwhile; a failing
// picture still runs the entry; the not-calculated look refuses a model without a look; the share
// picture; how one looks.

#include "ChallengeResult/ResultViewsTest.h"
#include "Support/Text/CultureScope.h"

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::Common::Views::IncreasedNotCalculatedVotingLookDialog;
using Drapo::PresentationLayer::Views::Common::Views::IncreasedVotingLookDialog;
using EnlargedLookTest = ResultViewsTest;

template <typename T> T& Loaded(Framework::Dialogs::DialoguesSystem& dialogues)
{
    auto got = dialogues.Get<T>();
    EXPECT_TRUE(got.IsCompletedSuccessfully());
    return *got.Result().Get();
}

RectTransform& RectOf(Component& component)
{
    return static_cast<RectTransform&>(component.GetTransform());
}

// A tap on the background beside the card.
constexpr Vector2 Beside{4.0f, 4.0f};

// The card's turn about the depth axis in degrees, -180..180.
float Turn(const IncreasedVotingLookDialog& dialog)
{
    float z = dialog.rectTransform->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST_F(EnlargedLookTest, ARowOpensItsLookEnlargedWhichEntersLeftThenRightAndLeavesTheWayItCame)
{
    auto& result = Show(Response());
    LooksView& strip = *result.looksView;
    // Row 1 is the unnamed look without an owner's profile: the plain dialog.
    ASSERT_FALSE(strip.Rows()[1]->Model()->ProfileId);
    auto& dialog = Loaded<IncreasedVotingLookDialog>(*dialogues);
    std::vector<float> exits;
    for (int showing = 0; showing < 3; ++showing)
    {
        const int touches = vibration->touches;
        Tap(RectOf(*strip.Rows()[1]));
        loop.Frames(2, 16);
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_EQ(vibration->touches, touches + 1);
        EXPECT_NEAR(result.shareCanvasGroup->Alpha(), 0.0f, 0.9f) << "the share button fades out";
        loop.Frames(40, 16);
        EXPECT_NEAR(result.shareCanvasGroup->Alpha(), 0.0f, 1e-3f);
        // A second tap on the row while it shows opens nothing more.
        Tap(RectOf(*strip.Rows()[1]));
        EXPECT_EQ(vibration->touches, touches + 1);

        Tap(Beside);
        loop.Frames(40, 16);
        EXPECT_FALSE(dialog.IsShowing());
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        exits.push_back(Turn(dialog));
        EXPECT_FLOAT_EQ(result.shareCanvasGroup->Alpha(), 1.0f) << "the share button is back";
    }
    EXPECT_NEAR(exits[0], 12.0f, 0.1f);
    EXPECT_NEAR(exits[1], -12.0f, 0.1f);
    EXPECT_NEAR(exits[2], 12.0f, 0.1f);
    EXPECT_EQ(dialog.RotateIndex(), 3);
}

TEST_F(EnlargedLookTest, TheBackgroundClosesOnlyOnceTheCardHasEnteredAndFailingPicturesStillRunTheEntry)
{
    Support::ScopedCulture german("de-DE");
    rewards.pictures->Hold("pic://background/7");
    auto& dialog = Loaded<IncreasedVotingLookDialog>(*dialogues);
    // No picture of this look: its load fails and the fade still runs.
    LookViewModel model(std::nullopt, Platform::Guid(), LookId(90), "Ines", 7, 3.26, false);
    EXPECT_TRUE(dialog.Show(model).IsCompletedSuccessfully());
    loop.Frames(30, 16);
    EXPECT_EQ(dialog.score->Text(), "3,3") << "the enlarged score in the device's format";
    EXPECT_NEAR(dialog.fadeImage->Alpha(), 1.0f, 1e-3f);
    Tap(Beside);
    EXPECT_TRUE(dialog.IsShowing()) << "the card has not entered: the tap is ignored";

    rewards.pictures->Release("pic://background/7");
    loop.Frames(40, 16);
    ASSERT_TRUE(dialog.CanHide());
    Tap(Beside);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(dialog.CanHide()) << "nor during the exit";

    // A background that fails to load still runs the entry.
    loop.Frames(40, 16);
    LookViewModel elsewhere(std::nullopt, Platform::Guid(), LookId(2), "Ada", 8, 1.0, false);
    dialog.Show(elsewhere).Forget();
    loop.Frames(40, 16);
    EXPECT_TRUE(dialog.CanHide());
    expectedErrors.push_back("pic://");
}

TEST_F(EnlargedLookTest, ThePlayersOwnLookShowsThePlayersIconAndAProfileButtonThatWorksOnceEntered)
{
    auto& result = Show(Response());
    auto& dialog = Loaded<IncreasedVotingLookWithProfileIconDialog>(*dialogues);
    Tap(RectOf(*result.looksView->Rows()[2]));
    loop.Frames(2, 16);
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.nameLabel->Text(), "Me");
    EXPECT_FALSE(dialog.button->Interactable()) << "not before the card has entered";
    EXPECT_EQ(dialog.loadProfileButton->ProfileId(), 5);
    EXPECT_EQ(dialog.loadProfileButton->From(), Drapo::ApplicationLayer::Analytics::ProfileEnterFrom::challenge_result);
    loop.Frames(40, 16);
    EXPECT_TRUE(dialog.button->Interactable());
    ASSERT_TRUE(dialog.icon->icon->Sprite());
    EXPECT_EQ(dialog.icon->icon->Sprite()->Texture()->GetPixel(16, 16), (Color32{90, 200, 120, 255}))
        << "the player's own profile look";
    Tap(RectOf(*dialog.button));
    EXPECT_EQ(profileRouter->calls.All(), (std::vector<std::string>{"GoToProfile(5)"}));
}

TEST_F(EnlargedLookTest, TheSharePictureIsTheLookCentredOnItsBackgroundAtTheLooksHeight)
{
    auto& dialog = Loaded<IncreasedVotingLookDialog>(*dialogues);
    LookViewModel model(std::nullopt, Platform::Guid(), LookId(0), "Me", 7, 4.2, true);
    dialog.Show(model).Forget();
    loop.Frames(40, 16);
    Tap(RectOf(*dialog.shareBtn));

    ASSERT_EQ(sharing->shared.size(), 1u);
    const auto& share = sharing->shared[0];
    EXPECT_EQ(share.model.Description, std::string("Look at this!\n") + Drapo::ApplicationLayer::Links::AppLink);
    ASSERT_TRUE(share.pictureAlive);
    ASSERT_TRUE(share.copy);
    const auto& picture = *share.copy;
    // The 60 × 100 background scaled by 60 / 100 to the look's height.
    EXPECT_EQ(picture.Width(), 36);
    EXPECT_EQ(picture.Height(), 60);
    EXPECT_EQ(picture.GetPixel(18, 30), (Color32{214, 92, 100, 255})) << "the look in the middle";
    EXPECT_EQ(picture.GetPixel(35, 59), (Color32{250, 220, 180, 255})) << "the background at a corner";
    EXPECT_NE(picture.GetPixel(2, 3), (Color32{250, 220, 180, 255})) << "the logo near the lower left corner";
    EXPECT_TRUE(share.model.Picture->IsDestroyed()) << "freed after the share";
    EXPECT_EQ(gameEvents->calls.Of("TrackShare"), (std::vector<std::string>{"TrackShare(challenge_look, 7)"}));
}

TEST_F(EnlargedLookTest, TheNotCalculatedLookRefusesAModelWithoutALookOrBackground)
{
    auto& dialog = Loaded<IncreasedNotCalculatedVotingLookDialog>(*dialogues);
    auto refused = std::make_shared<LookViewWithoutResultsModel>("Garden party", Platform::Guid(), 7);
    dialog.Show(refused).Forget();
    loop.Frames(5, 16);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(CountLogged("Failed to open dialog due to incorrect look model: "), 1);
    EXPECT_EQ(CountLogged("\"ChallengeName\":\"Garden party\""), 1);
    dialog.Show(nullptr).Forget();
    EXPECT_EQ(CountLogged("Failed to open dialog due to incorrect look model: "), 2);

    dialog.Show(std::make_shared<LookViewWithoutResultsModel>("Garden party", LookId(2), 7)).Forget();
    loop.Frames(40, 16);
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.nameLabel->Text(), "Garden party");
    Tap(Beside);
    loop.Frames(40, 16);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(EnlargedLookTest, AnEnlargedLookAsThePlayerSeesIt)
{
    auto& result = Show(Response());
    Tap(RectOf(*result.looksView->Rows()[1]));
    loop.Frames(40, 16);
    EXPECT_TRUE(LooksLike("enlarged-look"));
}

} // namespace
} // namespace ViewTests
