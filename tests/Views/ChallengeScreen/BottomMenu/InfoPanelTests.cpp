// The info panel as its template builds it, over the home screen's services and a recording
// scroller, on stepped frames: notifiers appearing after a frame with their fade and leaving
// backwards, in the panel's order; the results notifier in and out of the results zone, its
// scroll and its tutorial tap; the streak notifier's countdown, the player's first scroll and a
// failing tap.

#include "../HomeScreenTestSupport.h"

#include "Platform/Engine/Instantiator.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/InfoPanelTemplates.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StreakNotifierView.h"
#include "Views/Common/TemplateParts.h"

#include <gtest/gtest.h>

namespace HomeScreenTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using ResponsePtr = std::shared_ptr<UserChallengeResponse>;

// The home list's scroller as the notifier sees it: a zone the test sets, scrolls recorded.
class RecordingScroller final : public Behaviour, public Scroll::IScroller
{
public:
    // The state is plain data that the test sets, and the scrolls finish at once, so a tap's
    // effect can be read from points without stepping frames.
    bool Busy() const override { return busy; }
    Platform::Rx::Observable<Scroll::ScrollZones> ScrollZoneChanged() const override { return zoneChanged.AsObservable(); }
    Scroll::ScrollZones CurrentZone() const override { return zone; }
    Platform::Task<> ScrollToTop() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ScrollToPoint(Vector2 position, Vector2 offset) override
    {
        points.push_back({position, offset});
        return Platform::Task<>::CompletedTask();
    }
    // Both bases offer a transform. The qualified call picks the component's own; an unqualified
    // one would call this override again without end.
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void Enter(Scroll::ScrollZones value)
    {
        // The zone is stored before the event goes out, so a handler that reads CurrentZone()
        // instead of the event's value sees the same zone.
        zone = value;
        zoneChanged.OnNext(value);
    }

    bool busy = false;
    Scroll::ScrollZones zone = Scroll::ScrollZones::Default;
    Platform::Rx::Subject<Scroll::ScrollZones> zoneChanged;
    std::vector<std::pair<Vector2, Vector2>> points;
};

// The results notifier whose results flow the test holds.
class HeldResultsNotifier final : public ChallengeNotifierView
{
public:
    // One entry for each flow that was started, so its size counts the taps that got through.
    std::vector<ResponsePtr> opened;
    // The latest flow only: OpenResults replaces it each time, so a test has to finish a flow
    // through this pointer before it lets the next one start.
    std::shared_ptr<Platform::TaskCompletionSource<>> flow;

protected:
    Platform::Task<> OpenResults(ResponsePtr response) override
    {
        // The returned task stays pending until the test calls SetResult or SetException on flow,
        // which is what makes the time between two taps controllable.
        opened.push_back(std::move(response));
        flow = std::make_shared<Platform::TaskCompletionSource<>>();
        return flow->Task();
    }
};

// A challenge whose results are calculated, with a single reward. The notifier leaves a look out
// of its count when it is both viewed and claimed: Look(2, true, true) does not count, Look(3,
// true, false) does.
ResponsePtr Look(int id, bool viewed, bool claimed)
{
    ChallengeModel challenge;
    challenge.Id = id;
    UserChallengeResultModel result;
    result.ResultsCalculated = true;
    result.IsViewed = viewed;
    UserRewardModel reward;
    reward.Claimed = claimed;
    result.UserRewardModels = std::vector<UserRewardModel>{reward};
    return std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
}

// Two scrolling objects are in play. The real ScrollRect with its content serves the streak
// notifier, which watches for the player's first scroll; the recording scroller receives the
// scrolls that the results notifier asks for. Moving one does not move the other.
class InfoPanelTest : public HomeScreenTest
{
protected:
    InfoPanelTest()
    {
        // The format has to be in the sheet for the streak's timer to join its three parts, as in
        // 5h:00m:00s.
        localization->sheet["En"]["UI/BottomMenu_StreakNotifierFormat"] = "{0}:{1}:{2}";
        container.Start();
    }
    // The scroll service was given the address of this fixture's scroller, so it is taken back
    // before the base fixture is torn down.
    ~InfoPanelTest() override { scrollService->SetChallengeScroller(nullptr); }

    // The panel over a scroll area, as the home screen places it.
    NotificationPanelView& Panel()
    {
        const Template screen = Template::WithTransform<RectTransform>(
            "Screen",
            [](GameObject& root)
            {
                using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;
                RectTransform& rect = Stretch(ViewTests::RectOf(root));
                RectTransform& area = Stretch(Child("Scroller", rect));
                auto& scroll = area.GetGameObject().AddComponent<ScrollRect>();
                RectTransform& content = Child("Content", area);
                // The content hangs from the top edge of the area: with its pivot at the top, a
                // change of height leaves its anchored position alone, and a positive y means
                // scrolled down. The first-scroll test relies on both.
                content.SetAnchorMin({0.0f, 1.0f});
                content.SetAnchorMax({1.0f, 1.0f});
                content.SetPivot({0.5f, 1.0f});
                content.SetSizeDelta({0.0f, 6000.0f});
                scroll.SetContent(&content);
                // The divider lies 3000 below the top of content that is 6000 high. It marks where
                // the results begin, and its position is the point a tap on the results notifier
                // scrolls to.
                RectTransform& divider = Place(Child("ResultsDivider", content), {0.5f, 1.0f}, {10.0f, 10.0f}, {0.0f, -3000.0f});
                InfoPanelTemplates::AddPanel(area, scroll, divider);
            });
        // Set before the panel is built, so that the notifiers find the scroller and its zone when
        // they start. The step afterwards lets them start.
        scrollService->SetChallengeScroller(&scroller);
        GameObject& made = Instantiator(container).InstantiateTemplate(screen, &Root());
        Step();
        return *made.GetComponentInChildren<NotificationPanelView>();
    }
    GameObject& Notifier(const char* name) const
    {
        GameObject* object = GameObject::Find(name);
        if (object == nullptr)
        {
            // Hidden objects are not found by name: look among the row's children.
            GameObject* row = GameObject::Find("Row");
            for (std::size_t i = 0; row != nullptr && i < row->GetTransform().ChildCount(); ++i)
                if (row->GetTransform().GetChild(i).GetGameObject().Name() == name)
                    object = &row->GetTransform().GetChild(i).GetGameObject();
        }
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // A notifier that has just been switched on can still read 0 here; ActiveSelf and this value
    // together tell appearing, shown and leaving apart.
    static float Alpha(GameObject& notifier) { return notifier.GetComponent<CanvasGroup>()->Alpha(); }
    void Completed(std::vector<ResponsePtr> looks)
    {
        cards->completed.OnNext(std::make_shared<const Support::Fakes::FakeChallengeCardsService::CompletedList>(std::move(looks)));
    }
    std::string CountText() { return Notifier("ChallengeNotifier").GetComponent<ChallengeNotifierView>()->rewardNumber->Text(); }

    RecordingScroller& scroller =
        GameObject::CreateWithTransform<RectTransform>("RecordingScroller").AddComponent<RecordingScroller>();
};

TEST_F(InfoPanelTest, NotifiersAppearAfterAFrameWithTheirFadeAndLeaveBackwardsInTheListsOrder)
{
    NotificationPanelView& panel = Panel();
    for (const char* name : {"ChallengeNotifier", "StarPassRewardsNotifier", "StreakNotifier"})
        EXPECT_FALSE(Notifier(name).ActiveSelf()) << name;

    // Three completed looks, one of them seen and claimed.
    Completed({Look(1, false, false), Look(2, true, true), Look(3, true, false)});
    // Of the three looks, 1 is neither seen nor claimed and 3 is seen but unclaimed, so the count
    // is 2. The notifier is active at once but still transparent; the fade begins only after a
    // frame.
    GameObject& results = Notifier("ChallengeNotifier");
    EXPECT_TRUE(results.ActiveSelf());
    EXPECT_EQ(CountText(), "2");
    EXPECT_EQ(Alpha(results), 0.0f);
    Step();
    Frames(40);
    EXPECT_NEAR(Alpha(results), 1.0f, 1e-3f) << "faded in";

    // A streak breaking in five hours joins it, after it in the row.
    streaks->SetCurrent(3, Now() + Platform::TimeSpan::FromHours(5));
    // The date and the time left are set before updated is raised, because that event is what
    // makes the notifier look at them.
    streaks->timeLeft = Platform::TimeSpan::FromHours(5);
    streaks->updated.OnNext(Platform::Unit{});
    Frames(40);
    GameObject& streak = Notifier("StreakNotifier");
    EXPECT_TRUE(streak.ActiveSelf());
    // The sibling index gives the order in the row and the screen position gives what the layout
    // made of it; the streak notifier comes second in both although it appeared later.
    EXPECT_LT(results.GetTransform().GetSiblingIndex(), streak.GetTransform().GetSiblingIndex());
    EXPECT_LT(ViewTests::ScreenCentre(ViewTests::RectOf(results)).x, ViewTests::ScreenCentre(ViewTests::RectOf(streak)).x)
        << "laid out side by side in the panel's order";
    EXPECT_EQ(streak.GetComponent<StreakNotifierView>()->streakTimer->timerText->Text(), "5h:00m:00s");
    EXPECT_FALSE(Notifier("StarPassRewardsNotifier").ActiveSelf());

    // All collected: the results notifier fades out, then goes.
    Completed({Look(2, true, true)});
    // One frame into the fade the object must still be active. Switching it off at once would cut
    // the fade short, so it goes only after the opacity has run down.
    Step();
    EXPECT_TRUE(results.ActiveSelf());
    EXPECT_LT(Alpha(results), 1.0f);
    Frames(40);
    EXPECT_FALSE(results.ActiveSelf());
    EXPECT_TRUE(streak.ActiveSelf());
    (void)panel;
}

TEST_F(InfoPanelTest, TheResultsNotifierHidesInTheResultsZoneAndATapScrollsDownToThem)
{
    Panel();
    Completed({Look(1, false, false), Look(3, true, false)});
    GameObject& results = Notifier("ChallengeNotifier");
    Frames(40);
    // Entering the zone hides the notifier although its count is still 2. Leaving it brings the
    // notifier back with that count, and no new list is sent in between.
    scroller.Enter(Scroll::ScrollZones::ResultsZone);
    Frames(40);
    EXPECT_FALSE(results.ActiveSelf());
    scroller.Enter(Scroll::ScrollZones::Default);
    Frames(40);
    EXPECT_TRUE(results.ActiveSelf());
    EXPECT_EQ(CountText(), "2");

    Tap(ViewTests::RectOf(results));
    ASSERT_EQ(scroller.points.size(), 1u);
    // The expected point is the divider's world position, read after the layout has run. The
    // offset of -500 is passed beside it and is not added to the point.
    const Vector3 divider = GameObject::Find("ResultsDivider")->GetTransform().Position();
    ViewTests::ExpectNear(scroller.points[0].first, Vector2{divider.x, divider.y});
    ViewTests::ExpectNear(scroller.points[0].second, Vector2{0.0f, -500.0f});
    EXPECT_EQ(vibration->touches, 1);
    // A busy scroller gets no second request, so the number of recorded points stays at 1.
    scroller.busy = true;
    Tap(ViewTests::RectOf(results));
    EXPECT_EQ(scroller.points.size(), 1u) << "not while the scroller is busy";
}

TEST_F(InfoPanelTest, ATutorialTapOpensTheResultsOnceAtATimeAndAgainAfterAFailedFlow)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>("HeldNotifier", &Root());
    auto& notifier = object.AddComponent<HeldResultsNotifier>();
    // The object is made by hand and not through the Instantiator, so its services have to be
    // injected here before it is used.
    container.Inject(notifier);
    const auto look = Look(9, false, false);
    // With tutorial results set, a tap opens them through OpenResults instead of scrolling the
    // list.
    notifier.SetTutorialResults(look);

    // The first tap starts a flow that stays pending, so the second and third find it running and
    // do nothing.
    notifier.ClickAction();
    notifier.ClickAction();
    notifier.ClickAction();
    ASSERT_EQ(notifier.opened.size(), 1u) << "one flow however often tapped";
    EXPECT_EQ(notifier.opened[0], look);

    notifier.flow->SetException(std::make_exception_ptr(Platform::InvalidOperationException("no dialog")));
    expectedErrors.push_back("no dialog");
    notifier.ClickAction();
    EXPECT_EQ(notifier.opened.size(), 2u) << "the failed flow released the next tap";
    // A flow that ends well releases the next tap just as the failed one did, which gives the
    // third entry.
    notifier.flow->SetResult();
    notifier.ClickAction();
    EXPECT_EQ(notifier.opened.size(), 3u);
    // The last flow is completed too, so that no task is left waiting when the test ends.
    notifier.flow->SetResult();
}

TEST_F(InfoPanelTest, TheStreakNotifierCountsThePlayersFirstScrollAndAFailedTapReleasesTheNext)
{
    // The streak is set before the panel is built and updated is not raised, so the notifier has
    // to read it at its start.
    streaks->SetCurrent(3, Now() + Platform::TimeSpan::FromHours(5));
    streaks->timeLeft = Platform::TimeSpan::FromHours(5);
    Panel();
    Frames(5);
    GameObject& streak = Notifier("StreakNotifier");
    auto& view = *streak.GetComponent<StreakNotifierView>();
    EXPECT_TRUE(streak.ActiveSelf());
    // The streak button's badge goes along with the notifier: on while it shows, off again once
    // the first scroll has hidden it.
    EXPECT_TRUE(bottomMenu->SavedNotifications().at(Drapo::Api::Navigation::NavigationState::Streak).Active);
    EXPECT_FALSE(view.InputDetected());

    // The content grows: no scroll.
    auto& content = RectNamed("Content");
    // The height goes from 6000 to 7000 while the anchored position stays where it was. Detection
    // must go by the position, or loading more cards would count as a scroll by the player.
    content.SetSizeDelta({0.0f, 7000.0f});
    Frames(3);
    EXPECT_FALSE(view.InputDetected());

    // No streak dialog to show: the command fails, the next tap runs again.
    expectedErrors = {"Open streaks command failed", "Streak notifier click failed", "StreaksFlowDialog"};
    // Each tap gets frames for its command to fail before the next one comes. The vibration count
    // of 2 shows that the second tap ran the click again.
    Tap(ViewTests::RectOf(streak));
    Frames(3);
    Tap(ViewTests::RectOf(streak));
    Frames(3);
    EXPECT_EQ(vibration->touches, 2) << "the second tap was not ignored";

    // The first scroll: hidden until an hour before the break.
    content.SetAnchoredPosition({0.0f, 400.0f});
    // Five hours are left, more than the last hour, so the scroll hides the notifier; the frames
    // let the fade finish and the object go.
    Frames(40);
    EXPECT_TRUE(view.InputDetected());
    EXPECT_FALSE(streak.ActiveSelf());
    EXPECT_FALSE(bottomMenu->SavedNotifications().at(Drapo::Api::Navigation::NavigationState::Streak).Active);
}

} // namespace
} // namespace HomeScreenTests
