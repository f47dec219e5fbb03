// The submit result's dialog animation (cards from their recorded pose into place and back, the
// background's flash, the dimming's fade, a failed hide logged), the default pictures' setter and
// the challenge's background behind the model.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Texture2D.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/DressUpChallengeBGView.h"
#include "Views/DressUp/Animations/ResultAnimation.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::DressUp::Views::Clothes::DefaultImageSetter;
using Drapo::PresentationLayer::Views::DressUp::Dialogs::Submit::ResultAnimation;

// Builds the dialog in its constructor: two cards, a background and a dimming, wired to one
// ResultAnimation. Each test then drives that animation directly and reads the resulting
// positions, angles and colours.
class ResultAnimationTest : public ViewTests::ViewTest
{
protected:
    ResultAnimationTest()
    {
        // The tree is assembled while inactive and activated in the constructor's last line, so
        // the animation goes live only once its four images and the final poses are set.
        RectTransform& rect = ViewTests::Inactive(ViewTests::MakeRect("Result", Root(), {800.0f, 800.0f}));
        Image& girl = ViewTests::MakeRect("Girl", rect, {300.0f, 400.0f}, {-100.0f, 0.0f}).GetGameObject().AddComponent<Image>();
        // Together with the position (-100, 0) this is the girl card's starting pose, which the
        // tests expect again at the start of each show and after the hide. It must be in place
        // before the activation below.
        girl.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        Image& coins = ViewTests::MakeRect("Coins", rect, {200.0f, 200.0f}, {150.0f, 0.0f}).GetGameObject().AddComponent<Image>();
        Image& bg = ViewTests::MakeRect("Bg", rect).GetGameObject().AddComponent<Image>();
        // An alpha that is neither 0 nor 1 lets the test see that the show turns the colour black
        // but keeps the transparency.
        bg.SetColor({1.0f, 1.0f, 1.0f, 0.25f});
        Image& fade = ViewTests::MakeRect("Fade", rect).GetGameObject().AddComponent<Image>();
        animation = &rect.GetGameObject().AddComponent<ResultAnimation>();
        animation->girlCard = Ref<Image>(girl);
        animation->coinsCard = Ref<Image>(coins);
        animation->bg = Ref<Image>(bg);
        animation->fade = Ref<Image>(fade);
        // Each final pose differs from its card's start in position and angle, so a card that did
        // not move cannot pass. The coins, for example, go from (150, 0) to (200, -150).
        animation->girlFinalPosition = {0.0f, 120.0f, 0.0f};
        animation->girlFinalRotation = {0.0f, 0.0f, -5.0f};
        animation->coinFinalPosition = {200.0f, -150.0f, 0.0f};
        animation->coinFinalRotation = {0.0f, 0.0f, 20.0f};
        rect.GetGameObject().SetActive(true);
    }
    // Both accessors follow the animation's current references. They can be used only while the
    // card is set, so not for the coins in the test that empties coinsCard.
    Transform& Girl() const { return animation->girlCard->GetTransform(); }
    Transform& Coins() const { return animation->coinsCard->GetTransform(); }

    ResultAnimation* animation = nullptr;
};

TEST_F(ResultAnimationTest, EveryShowStartsFromTheRecordedPoseAndTheHideFliesBack)
{
    // There is no hide between the two passes. The second one therefore begins with the cards at
    // their final pose, and finding the girl at -100 again proves that ShowExternal() puts her
    // back first.
    for (int show = 0; show < 2; ++show)
    {
        SCOPED_TRACE(show);
        auto shown = animation->ShowExternal();
        // Nothing has stepped the loop yet, so these checks see what the call did immediately,
        // before any movement.
        ViewTests::ExpectNear(Girl().LocalPosition(), {-100.0f, 0.0f, 0.0f}, 0.01f);
        EXPECT_NEAR(Girl().LocalEulerAngles().z, 10.0f, 0.01f);
        EXPECT_NEAR(animation->bg->Color().a, 0.25f, 0.001f);
        EXPECT_NEAR(animation->bg->Color().r, 0.0f, 0.001f) << "black with the alpha it had";
        // Runs the loop until the show completes and compares the time it took with the declared
        // duration. The final poses below are read only after that.
        EXPECT_NEAR(SecondsUntil(shown), ResultAnimation::HideShowDuration, 0.05);
        ViewTests::ExpectNear(Girl().LocalPosition(), {0.0f, 120.0f, 0.0f}, 0.01f);
        ViewTests::ExpectNear(Coins().LocalPosition(), {200.0f, -150.0f, 0.0f}, 0.01f);
        EXPECT_NEAR(Coins().LocalEulerAngles().z, 20.0f, 0.01f);
    }

    auto hidden = animation->HideExternal("SubmitDialog");
    // At 300 ms the flash is above 0.9 while the dimming has already reached 0, so the two overlap
    // and do not run one after the other.
    Step(300);
    EXPECT_GT(animation->bg->Color().a, 0.9f) << "the flash at its height";
    EXPECT_NEAR(animation->fade->Color().a, 0.0f, 0.001f);
    EXPECT_TRUE(animation->fade->GetGameObject().ActiveSelf()) << "the faded dimming stays active";
    ASSERT_TRUE(loop.RunUntil([&] { return hidden.IsCompleted(); }, 200));
    // Result() rethrows whatever the hide failed with, so a failure shows up here and not as a
    // puzzling position below.
    hidden.Result();
    ViewTests::ExpectNear(Girl().LocalPosition(), {-100.0f, 0.0f, 0.0f}, 0.01f);
    EXPECT_NEAR(Girl().LocalEulerAngles().z, 10.0f, 0.01f);
    ViewTests::ExpectNear(Coins().LocalPosition(), {150.0f, 0.0f, 0.0f}, 0.01f);
    // The background is given another 400 ms after the hide has completed before its alpha is
    // expected at 0. The cards are checked before this wait, as they must be back by completion.
    Step(400);
    EXPECT_NEAR(animation->bg->Color().a, 0.0f, 0.01f);
}

TEST_F(ResultAnimationTest, AHideThatFailsIsAWarningUnderTheDialogsTagAndStillEnds)
{
    // With the coins' reference emptied, the hide has a card it cannot move. The failure must end
    // as one logged line, and whoever awaits the hide sees an ordinary completion.
    animation->coinsCard = Ref<Image>();
    auto hidden = animation->HideExternal("SubmitDialog");
    ASSERT_TRUE(loop.RunUntil([&] { return hidden.IsCompleted(); }, 50));
    EXPECT_NO_THROW(hidden.Result());
    EXPECT_EQ(CountLogged("Failed to play Hide animation"), 1);
}

TEST_F(ResultAnimationTest, TheDefaultPicturesGoOnAndEachRendererShowsExactlyWhenItsPictureIsSet)
{
    auto& setter = GameObject::Create("Defaults").AddComponent<DefaultImageSetter>();
    auto& front = GameObject::Create("Front").AddComponent<SpriteRenderer>();
    auto& back = GameObject::Create("Back").AddComponent<SpriteRenderer>();
    setter.front = Ref<SpriteRenderer>(front);
    setter.back = Ref<SpriteRenderer>(back);
    auto texture = std::make_shared<Texture2D>(4, 4);
    // Only the front gets a default; defaultBack is left unset. The back renderer is given a
    // picture of its own below, so that Wear() clearing it can be told from it having been empty
    // all along.
    setter.defaultFront = Sprite::Create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
    back.SetSprite(Sprite::Create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}));
    setter.Wear();
    EXPECT_TRUE(front.Sprite().has_value());
    EXPECT_TRUE(front.Enabled());
    EXPECT_FALSE(back.Sprite().has_value());
    EXPECT_FALSE(back.Enabled());
}

} // namespace

namespace
{

using Drapo::PresentationLayer::Views::DressUp::Views::DressUpChallengeBGView;

// Each view is made against a picture store in memory and a real SelectedChallengeService, so the
// tests decide which challenge is selected before the view wakes.
class ChallengeBackgroundTest : public ViewTests::ViewTest
{
protected:
    // The address format is static state shared by the whole process. Without the reset, the
    // "bg/{0}.png" set below would carry over into later tests.
    ~ChallengeBackgroundTest() override { Drapo::ApplicationLayer::API::UrlPathUtils::Reset(); }

    DressUpChallengeBGView& Make()
    {
        GameObject& object = GameObject::Create("BG");
        object.SetActive(false);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        auto& view = object.AddComponent<DressUpChallengeBGView>();
        view.backGround = Ref<SpriteRenderer>(renderer);
        // The service is handed over while the object is still inactive, because the view needs it
        // once it is activated. The 50 ms after that let the picture load before the caller looks
        // at the sprite.
        view.Construct(selected);
        object.SetActive(true);
        Step(50);
        return view;
    }

    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Takes the pictures in its initializer, so it has to stay declared after them: members are
    // built in the order of their declaration and destroyed in reverse.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
};

TEST_F(ChallengeBackgroundTest, TheSelectedChallengesBackgroundIsLoadedBehindTheModelAndNothingWithoutOne)
{
    // The challenge's id fills the placeholder, so id 7 gives "bg/7.png", the exact key the
    // picture is stored under in the next line.
    Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeBackgroundImageFormat(std::string("bg/{0}.png"));
    pictures->Add("bg/7.png", 8, 8, {10, 200, 30, 255});
    // The picture is stored already at this point, so an empty sprite can only come from the
    // missing selection.
    EXPECT_FALSE(Make().backGround->Sprite().has_value()) << "no selected challenge";

    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->Id = 7;
    challenge->Version = 3;
    challenge->CompletionDate = Platform::DateTimeOffset(Platform::DateTime(2030, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    selected->SetSelectedChallenge(challenge);
    // A second view is made because the first was created before the challenge was selected; this
    // one finds it on activation.
    auto& view = Make();
    ASSERT_TRUE(view.backGround->Sprite().has_value());
    // The green value 200 identifies the stored picture, which was filled with (10, 200, 30).
    EXPECT_EQ(view.backGround->Sprite()->Texture()->GetPixel(0, 0).g, 200);
}

} // namespace
