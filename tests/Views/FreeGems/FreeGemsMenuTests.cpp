// The bank's floating free-gems menu over the bank's own services: hidden while nothing free is
// available, brought in by a video at the top, sliding away past the scroll distance and back at
// the very top (the end of each slide testing the position once more), hidden with its last
// entry, partner offers counting only after the tutorial; and the frames the player sees.

#include "Support/BankViewServices.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/Bank/ZUDAMarketplaceButtonView.h"
#include "Views/FreeGems/FreeGemsTemplates.h"

#include <cmath>
#include <memory>

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::Bank::BankDialog;
using Drapo::PresentationLayer::Views::Common::TemplateParts::RectOf;
using Drapo::PresentationLayer::Views::FreeGems::FreeGemsTemplates;
using Drapo::PresentationLayer::Views::FreeGems::FreeGemsView;
using OfferStatus = Support::Fakes::FakeTapjoyProvider::Status;
using SurveyStatus = Support::Fakes::FakeTapResearchProvider::Status;

class FreeGemsMenuTest : public RewardViewTest
{
protected:
    FreeGemsMenuTest()
    {
        bank.BindInto(container, *rewards.pools, rewards.localization, Support::EngineLoop::StartUtc(), loop.Clock());
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        rewards.localization->sheet["En"] = {{"UI/FreeDiamonds", "Free diamonds"},
                                             {"UI/WatchVideo", "Watch a video"},
                                             {"UI/NextVideoIn", "Next video in"},
                                             {FreeGemsTemplates::ButtonKey, "Free gems"},
                                             {"Bank/SurveyWallButton", "Answer surveys"},
                                             {"Bank/OfferWallButton", "Complete offers"},
                                             {"Bank/MarketplaceButton", "Earn on the web"}};
    }
    ~FreeGemsMenuTest() override { dialogs->ClearAll(); }

    FreeGemsView& OpenBank()
    {
        auto got = dialogs->Get<BankDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        dialog = got.Result().Get();
        dialog->Show().Forget();
        Frames(40);
        FreeGemsView* menu = dialog->GetGameObject().GetComponentInChildren<FreeGemsView>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    void ScrollTo(float position)
    {
        dialog->scrollRect->StopMovement();
        dialog->scrollRect->SetVerticalNormalizedPosition(position);
    }
    // Whether the menu is shown and stands at its place (not beside the screen's edge).
    static bool InPlace(FreeGemsView& menu)
    {
        return menu.gemMenu->ActiveSelf() &&
               std::abs(RectOf(*menu.gemMenu).AnchorMin().x - 0.5f) < 0.001f;
    }
    static float EntriesScale(FreeGemsView& menu)
    {
        auto& scaling = static_cast<Drapo::PresentationLayer::Views::Common::Tweeners::ScaleTweener&>(
            *menu.expandButtonTweens->tweens.front());
        return scaling.target->LocalScale().x;
    }
    void ConnectPartners()
    {
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        details.Level = 5;
        bank.user->profile = std::make_shared<decltype(details)>(details);
        bank.profile->level = 5;
        bank.offerModel->UpdateModel({true, 3});
        bank.offerSettings->androidAppKey = "7e8f9a0b";
        bank.offerSettings->placementName = "OfferWall";
        bank.offerProvider->Raise(OfferStatus::SetUserIDSuccess);
        bank.surveyModel->UpdateModel({true, 3});
        bank.surveySettings->androidAppKey = "5f0c1e2d";
        bank.surveySettings->bankPlacementIdAndroid = "0123456789abcdef0123456789abcdef";
        bank.surveyProvider->Raise(SurveyStatus::PlacementOnContentReady);
        bank.marketplace->enabled = true;
    }

    BankViewServices bank;
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    BankDialog* dialog = nullptr;
};

TEST_F(FreeGemsMenuTest, WithoutAVideoOrAnOfferTheMenuIsHiddenUntilAVideoArrivesAtTheTop)
{
    bank.adsProvider->canShow = false;
    FreeGemsView& menu = OpenBank();
    EXPECT_FALSE(menu.gemMenu->ActiveSelf());

    bank.adsProvider->canShow = true;
    bank.adsProvider->availability.OnNext(true);
    Frames(40);
    EXPECT_TRUE(InPlace(menu));

    // The video going again hides its entry, the last one shown: the menu goes with it.
    bank.adsProvider->canShow = false;
    bank.adsProvider->availability.OnNext(false);
    Frames(40);
    EXPECT_FALSE(menu.gemMenu->ActiveSelf());
}

TEST_F(FreeGemsMenuTest, PastTheScrollDistanceTheMenuCollapsesAndSlidesAwayAndOnlyTheVeryTopBringsItBack)
{
    FreeGemsView& menu = OpenBank();
    ASSERT_TRUE(InPlace(menu));
    Tap(RectOf(menu.gemMenuButton->GetGameObject()));
    Frames(30);
    ASSERT_TRUE(menu.Opened());
    EXPECT_EQ(EntriesScale(menu), 1.0f);

    // The content is 2600 high: 800 from the top is at 1 - 800 / 2600, about 0.69.
    ScrollTo(0.75f);
    Frames(30);
    EXPECT_FALSE(menu.Scrolled()) << "not far enough";
    ScrollTo(0.6f);
    Step();
    ASSERT_TRUE(menu.IsPlaying());
    EXPECT_TRUE(menu.Scrolled());
    Frames(40);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(InPlace(menu));
    EXPECT_EQ(EntriesScale(menu), 0.0f) << "collapsed on the way";

    ScrollTo(0.9995f - 0.002f);
    Frames(30);
    EXPECT_TRUE(menu.Scrolled()) << "near the top is not the top";
    ScrollTo(1.0f);
    Frames(40);
    EXPECT_FALSE(menu.Scrolled());
    EXPECT_TRUE(InPlace(menu));

    // Scrolled away and straight back while the slide plays: ignored then, and the slide's end
    // finds the top and brings the menu back.
    ScrollTo(0.3f);
    Step();
    ASSERT_TRUE(menu.IsPlaying());
    ScrollTo(1.0f);
    Frames(60);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(menu.Scrolled());
    EXPECT_TRUE(InPlace(menu));
}

// The last entry hiding while the menu slides away (the video gone): the slide's end finds the
// top again, and the menu, hidden meanwhile, stays hidden rather than coming back empty.
TEST_F(FreeGemsMenuTest, AMenuHiddenWhileItSlidesAwayStaysHiddenAtTheTop)
{
    FreeGemsView& menu = OpenBank();
    ASSERT_TRUE(InPlace(menu));
    ScrollTo(0.4f);
    Step();
    ASSERT_TRUE(menu.IsPlaying());
    ScrollTo(1.0f);
    bank.adsProvider->canShow = false;
    bank.adsProvider->availability.OnNext(false);
    EXPECT_FALSE(menu.gemMenu->ActiveSelf());
    Frames(60);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(menu.Scrolled());
    EXPECT_FALSE(menu.gemMenu->ActiveSelf());
}

TEST_F(FreeGemsMenuTest, PartnerOffersCountOnlyAfterTheTutorialFromTheMenusNextEnabling)
{
    bank.adsProvider->canShow = false;
    bank.tutorial->available = true;
    bank.tutorial->step = Support::Fakes::FakeTutorialService::Step::GameConceptShow;
    bank.marketplace->enabled = true;
    FreeGemsView& menu = OpenBank();
    EXPECT_FALSE(menu.gemMenu->ActiveSelf()) << "the marketplace does not count in the tutorial";

    bank.tutorial->Finish();
    bank.tutorial->stepCompleted.OnNext(Support::Fakes::FakeTutorialService::Step::TutorialComplete);
    Frames(10);
    EXPECT_FALSE(menu.gemMenu->ActiveSelf()) << "not brought in by the completion itself";

    dialog->Hide();
    Frames(40);
    dialog->Show().Forget();
    Frames(40);
    EXPECT_TRUE(InPlace(menu)) << "counted from the next opening";
}

TEST_F(FreeGemsMenuTest, TheBankWithTheMenuExpandedToItsFourEntriesAndSlidAwayLooksRight)
{
    ConnectPartners();
    FreeGemsView& menu = OpenBank();
    Tap(RectOf(menu.gemMenuButton->GetGameObject()));
    Frames(30);
    for (const auto& entry : menu.buttons)
        EXPECT_TRUE(entry->GetGameObject().ActiveSelf()) << entry->GetGameObject().Name();
    EXPECT_TRUE(LooksLike("BankWithFreeGemsMenuExpanded"));

    ScrollTo(0.4f);
    Frames(60);
    ASSERT_TRUE(menu.Scrolled());
    EXPECT_TRUE(LooksLike("BankWithFreeGemsMenuAway"));

    // Back at the top the entries stay collapsed while the menu still counts as opened: the
    // menu button closes it, then opens it, and the marketplace's entry opens the marketplace.
    ScrollTo(1.0f);
    Frames(60);
    for (int tap = 0; tap < 2; ++tap)
    {
        Tap(RectOf(menu.gemMenuButton->GetGameObject()));
        Frames(30);
    }
    ASSERT_EQ(EntriesScale(menu), 1.0f);
    auto* marketplace = dialog->GetGameObject().GetComponentInChildren<Drapo::PresentationLayer::Views::Bank::ZUDAMarketplaceButtonView>();
    ASSERT_NE(marketplace, nullptr);
    Tap(RectOf(marketplace->selectButton->GetGameObject()));
    EXPECT_EQ(bank.marketplace->calls.Count("OpenMarketplace"), 1);
}

} // namespace
} // namespace ViewTests
