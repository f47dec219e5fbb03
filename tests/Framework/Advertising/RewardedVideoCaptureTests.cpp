// The ad network stand-in's rewarded video as the player sees it at 450x974, drawn headless:
// while it plays (the progress bar part filled, the countdown, no close button yet) and once it
// has ended (the bar full and the close button shown); compared with their golden pictures.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/GlobalResets.h"
#include "Support/GoldenFrame/GoldenFrame.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

namespace Sdk = Platform::Sdk::IronSource;

const Support::GlobalReset adsReset{[] { Sdk::IronSource::Reset(); }};

class RewardedVideoCaptureTest : public Support::EngineLoopTest
{
protected:
    ~RewardedVideoCaptureTest() override
    {
        Sdk::IronSource::Reset();
        renderer.reset();
    }

    testing::AssertionResult LooksLike(const char* name)
    {
        loop.Step();
        return Support::MatchesGolden(*renderer->CaptureFrame(), name,
                                      {.maxChannelDifference = 8, .maxDifferingPixels = 60});
    }

    std::unique_ptr<Platform::Engine::FrameRenderer> renderer =
        std::make_unique<Platform::Engine::FrameRenderer>(loop.Engine());
};

TEST_F(RewardedVideoCaptureTest, TheFakeAdWhilePlayingAndWithItsCloseButtonOnceEnded)
{
    Sdk::IronSourceOptions options;
    options.AvailableAfter = Platform::TimeSpan::FromSeconds(1);
    options.DemoTime = Platform::TimeSpan::FromSeconds(3);
    Sdk::IronSource::SetOptions(options);
    Sdk::IronSource::init("1a2b3c4d");
    ASSERT_TRUE(RunUntil([] { return Sdk::IronSource::isRewardedVideoAvailable(); }, 200));

    Sdk::IronSource::showRewardedVideo("BankFreeDiamonds");
    ASSERT_TRUE(Sdk::IronSource::IsShowing());
    Frames(90, 16); // about 1.5 s of the 3 s
    EXPECT_EQ(Platform::Engine::GameObject::Find(Sdk::IronSource::CloseButtonName), nullptr);
    EXPECT_TRUE(LooksLike("rewarded-video-playing"));

    ASSERT_TRUE(RunUntil(
        [] { return Platform::Engine::GameObject::Find(Sdk::IronSource::CloseButtonName) != nullptr; }, 200));
    Frames(2);
    EXPECT_TRUE(LooksLike("rewarded-video-ended"));
}

} // namespace
