// The result dialogs as the player sees them once their openings have played.

#include "ChallengeResultDialogTestSupport.h"
#include "Platform/Engine/Random.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Views/Advertising/AdvertisingTemplates.h"

namespace ViewTests
{
namespace
{

using Advertising = Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;

class ResultDialogCaptureTest : public ChallengeResultDialogTest
{
protected:
    ResultDialogCaptureTest()
    {
        // The gifts' tilts are drawn at random.
        Platform::Engine::Random::InitState(72);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(std::make_shared<Support::Fakes::FakeVibrationService>());
        container.Bind<Framework::Advertising::AdvertisingService::IAdvertisingService>().FromInstance(
            std::make_shared<Support::Fakes::FakeAdvertisingService>());
        rewards.localization->sheet["En"] = {{"UI/GetFreeGems", "Get {0} free gems"}};
        ads->infos[Advertising::ExtraRewardPlacement] = {Advertising::ExtraRewardPlacement, "Diamonds", 5};
        using Templates = ResultDialogs::ChallengeResultDialogTemplates;
        StartDialogs({Framework::Dialogs::DialogPrefab::Of(Templates::Common()),
                      Framework::Dialogs::DialogPrefab::Of(Templates::Tutorial()),
                      Framework::Dialogs::DialogPrefab::Of(Templates::TenthPlace())});
    }
    template <typename TDialog> void Opened(TDialog& dialog, ChallengeRewardDialogModel model)
    {
        auto shown = dialog.Show(std::move(model));
        ASSERT_TRUE(loop.RunUntil([&] { return dialog.collectButton->Interactable(); }, 3000, 10));
        loop.Frames(150, 10);
    }
};

TEST_F(ResultDialogCaptureTest, TheCommonDialogAfterItsReveal)
{
    auto& dialog = Dialog<ResultDialogs::CommonChallengeGiftDialog>();
    Opened(dialog, Result(2, 4.5));
    // Over the blue background: the star with 4.5 under the top, the bar filled to 4.5 with its
    // four markers, the diamonds (1) left, the coins (3) right and lower, the dress (4) left in the
    // second row, tilted apart; the third place's bronze 3 on its dark disc between its laurels
    // under its crown, and Collect.
    EXPECT_TRUE(LooksLike("challenge-gift-dialog"));
}

TEST_F(ResultDialogCaptureTest, TheTutorialDialogHasNoPlace)
{
    tutorialEvents->resultsRewardOpens = 0;
    auto& dialog = Dialog<ResultDialogs::TutorialChallengeGiftDialog>();
    Opened(dialog, Result(0, 4.5));
    // The same gifts, bar and star, and only Collect under them.
    EXPECT_TRUE(LooksLike("challenge-gift-dialog-tutorial"));
}

TEST_F(ResultDialogCaptureTest, TheLastPlaceWithAndWithoutTheVideoCard)
{
    auto& dialog = Dialog<ResultDialogs::TenthPlaceChallengeResultDialog>();
    for (bool video : {false, true})
    {
        SCOPED_TRACE(video);
        ads->canShow = video;
        Opened(dialog, Result(9, 1.5));
        // The star with 1.5, the bar filled to it and hidden, the rose 10 of the default style
        // between its laurels, without a crown; then Collect, or the card offering 5 gems with its
        // buttons.
        EXPECT_TRUE(LooksLike(video ? "tenth-place-dialog-video" : "tenth-place-dialog"));
        ASSERT_GE(SecondsUntil(dialog.HideAsync()), 0.0);
    }
}

} // namespace
} // namespace ViewTests
