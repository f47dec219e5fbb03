// Two small pieces of the streak screens: the reward hint that slides up and away again, and the
// component that loads a remote picture, awaited or not, with the pictures from the fake cache.

#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Support/Fakes/TextureCache/FakeTextureCache.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/ViewTestSupport.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/ImageLoadComponent.h"
#include "Views/ChallengeScreen/Streaks/RewardHint.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::RewardHint;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::ImageLoadComponent;
using Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweener;
using Drapo::PresentationLayer::Views::Common::Tweeners::CanvasFadeTweener;
using Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup;

class RewardHintTest : public ViewTest
{
protected:
    RewardHintTest()
    {
        RectTransform& rect = Inactive(MakeRect("Hint", Root(), {300.0f, 120.0f}));
        hint = &Add<RewardHint>(rect);
        for (const char* name : {"Close", "Backdrop"})
        {
            auto& button = Add<Button>(MakeRect(name, rect));
            hint->close.push_back(Ref<Button>(button));
            buttons.push_back(&button);
        }
        rect.GetGameObject().SetActive(true);
        rect.GetGameObject().SetActive(false); // woken, then put away as a panel keeps it
    }

    bool Shown() const { return hint->GetGameObject().ActiveSelf(); }
    float Height() const { return RectOf(hint->GetGameObject()).AnchoredPosition().y; }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }

    RewardHint* hint = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(RewardHintTest, EachCloseButtonSlidesTheShownHintAwayOnceAndThenStaysUnbound)
{
    hint->Hide(); // not shown: stays off, nothing to play
    EXPECT_FALSE(Shown());
    for (Button* button : buttons)
    {
        hint->Show();
        Frames(60);
        ASSERT_TRUE(Shown());
        EXPECT_GT(Height(), 0.0f) << "slid up";
        // Shown again while up: still one binding per button.
        hint->Show();
        Frames(60);
        button->OnClick().Invoke();
        Frames(60);
        EXPECT_FALSE(Shown());
        EXPECT_FLOAT_EQ(Height(), 0.0f);
        for (Button* other : buttons)
            other->OnClick().Invoke(); // unbound: nothing to hide, nothing thrown
        Frames(5);
        EXPECT_FALSE(Shown());
    }
}

// A reward point tapped while the hint of another is sliding away: the hint comes up again and
// stays, the earlier hide does not switch it off when its slide ends.
TEST_F(RewardHintTest, AHintShownAgainWhileItSlidesAwayStaysShown)
{
    hint->Show();
    Frames(60);
    buttons[0]->OnClick().Invoke();
    Frames(10);
    ASSERT_TRUE(Shown()) << "still sliding";
    hint->Show();
    Frames(60);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Height(), 0.0f);
    buttons[1]->OnClick().Invoke();
    Frames(60);
    EXPECT_FALSE(Shown());
}

class ImageLoadComponentTest : public ViewTest
{
protected:
    ImageLoadComponentTest()
    {
        pictures->Store("a.png", Red);
        pictures->Store("b.png", Blue);
        RectTransform& rect = Inactive(MakeRect("Picture", Root()));
        image = &Add<Image>(rect);
        fadeGroup = &Add<CanvasGroup>(rect);
        auto& fade = Add<CanvasFadeTweener>(rect);
        fade.target = Ref<CanvasGroup>(*fadeGroup);
        fade.startFade = 0.0f;
        fade.destinationFade = 1.0f;
        fade.tweenTime = 0.2f;
        auto& tween = Add<TweenGroup>(rect);
        tween.tweens = {Ref<BaseTweener>(fade)};
        component = &Add<ImageLoadComponent>(rect);
        component->image = Ref<Image>(*image);
        component->loadTween = Ref<TweenGroup>(tween);
        rect.GetGameObject().SetActive(true);
        fadeGroup->SetAlpha(0.5f);
    }

    // The colour the image shows; transparent black without a picture.
    Color32 Shows() const
    {
        const auto sprite = image->Sprite();
        return sprite && sprite->Texture() ? sprite->Texture()->GetPixel(0, 0) : Color32{0, 0, 0, 0};
    }

    static constexpr Color32 Red{255, 0, 0, 255};
    static constexpr Color32 Blue{0, 0, 255, 255};
    std::shared_ptr<Support::Fakes::FakeTextureCache> pictures = std::make_shared<Support::Fakes::FakeTextureCache>();
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    Image* image = nullptr;
    CanvasGroup* fadeGroup = nullptr;
    ImageLoadComponent* component = nullptr;
};

TEST_F(ImageLoadComponentTest, TheAwaitedLoadEndsWithThePictureInPlaceAndItsTweenPlayedOrWhenItFails)
{
    auto loaded = component->LoadTask("a.png", 1, false);
    ASSERT_NE(SecondsUntil(loaded), -1.0);
    EXPECT_EQ(Shows(), Red);
    EXPECT_FLOAT_EQ(fadeGroup->Alpha(), 0.0f) << "the tween started over from its beginning";
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(fadeGroup->Alpha(), 1.0f) << "and played";

    // No picture there: the wait ends all the same and the tween is set back, not played.
    expectedErrors.push_back("missing.png");
    fadeGroup->SetAlpha(0.5f);
    auto failed = component->LoadTask("missing.png", 1, false);
    ASSERT_NE(SecondsUntil(failed), -1.0);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(fadeGroup->Alpha(), 0.0f);

    // Nothing to load: done at once.
    EXPECT_TRUE(component->LoadTask("", 1, false).IsCompleted());
}

TEST_F(ImageLoadComponentTest, ALaterLoadOvertakesAHeldOneAndADestroyedComponentEndsItsWait)
{
    pictures->Hold("a.png");
    auto first = component->LoadTask("a.png", 1, false);
    Step();
    ASSERT_FALSE(first.IsCompleted());

    component->Load("b.png", 1, false);
    EXPECT_TRUE(first.IsCompleted()) << "the replaced wait ends";
    Step();
    EXPECT_EQ(Shows(), Blue);
    pictures->Release("a.png");
    Step();
    EXPECT_EQ(Shows(), Blue) << "the overtaken picture never arrives";

    pictures->Hold("a.png");
    auto held = component->LoadTask("a.png", 2, false);
    Step();
    ASSERT_FALSE(held.IsCompleted());
    Object::DestroyImmediate(component->GetGameObject());
    EXPECT_TRUE(held.IsCompleted());
    pictures->Release("a.png");
    Step();
}

} // namespace
} // namespace ViewTests
