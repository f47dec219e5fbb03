// The completed looks on the home screen as the player sees them at 450x974, drawn headless: a
// look in voting counting down, one whose results wait to be claimed and one already seen with
// its stars; compared with their golden picture.

#include "CompletedLooksTestSupport.h"

#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Support/GoldenFrame/GoldenFrame.h"

namespace HomeScreenTests
{
namespace
{

class CompletedLooksCaptureTest : public CompletedLooksTest
{
protected:
    ~CompletedLooksCaptureTest() override { renderer.reset(); }

    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(CompletedLooksCaptureTest, TheCompletedLooksInVotingWithResultsReadyAndViewed)
{
    LoadScreen();
    ShowCompleted({
        LookOf({.id = 1, .name = "Garden party", .completionIn = Platform::TimeSpan::FromHours(5) + Platform::TimeSpan::FromMinutes(20),
                .season = std::string("Spring")}),
        LookOf({.id = 2, .name = "Night at the opera", .completionIn = Platform::TimeSpan::FromDays(-1), .calculated = true,
                .rewardsClaimed = std::vector<bool>{false}, .stars = 3.5, .season = std::string("Spring")}),
        LookOf({.id = 3, .name = "Beach day", .completionIn = Platform::TimeSpan::FromDays(-4), .calculated = true,
                .viewed = true, .rewardsClaimed = std::vector<bool>{true}, .stars = 4.4}),
    });
    loop.Frames(10, 20);
    EXPECT_EQ(TextOf(CardAt(0).timer), "In 5 h");
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "completed-looks",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 60}));
}

} // namespace
} // namespace HomeScreenTests
