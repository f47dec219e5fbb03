// The dress-up screen's countdown to the end of the selected challenge's submissions: what it
// arms and when, and the challenge-over popup with the way home when the end comes.

#include "DressUp/DeadlineTimerServices.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Timers/ChallengeNotificationService.h"
#include "Platform/Engine/Instantiator.h"
#include "Support/ViewTestSupport.h"
#include "Views/ChallengeScreen/Timers/DeadlineTimerTemplates.h"

namespace ViewTests
{
namespace
{

using Drapo::Challenges::Timers::DeadlineTimerTemplates;
using Drapo::Challenges::Timers::DressUpNotificationTimerView;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using ChallengePtr = std::shared_ptr<const ChallengeModel>;

// Every test selects a challenge first and then calls Make, because the view picks up the
// selection when it starts. With the fake end event, the armed challenges are recorded in
// services.notifications and End() fires the end by hand; with the real service, the end comes
// from the loop's clock.
class DeadlineTimerTest : public ViewTest
{
protected:
    DeadlineTimerTest()
    {
        services.localization->sheet["En"] = {
            {"DialogPopups/ChallengeOver_ChallengeIsOver", "This challenge is over"},
            {"DialogPopups/ChallengeOver_ChallengeWasNotSubmitted", "Your look was not submitted in time."},
            {"Common/Back", "Back"},
            {"UI/ChallengeEndsIn", "Ends in {0}"},
            {"Time/MinutePlural", "{value} min"},
            {"Time/SecondPlural", "{value} s"},
        };
        services.timeConvertor->Initialize();
        // Server time runs on the loop's clock, so stepping frames is what makes the countdown
        // advance.
        services.timeSync->FollowClock(Start, loop.Clock());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    }

    // The challenge open until `votingIn` from now, written with the offset `offset`.
    ChallengePtr Challenge(Platform::TimeSpan votingIn, Platform::TimeSpan offset = {})
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 7;
        const Platform::DateTime now = services.timeSync->TimeUtcNow();
        challenge->StartDate = Platform::DateTimeOffset(now - Platform::TimeSpan::FromHours(1));
        // A DateTimeOffset is built from the clock time at its offset, so the offset is added to
        // the UTC time first. With now at 12:00:00, 10 s and +03:00 this gives 15:00:10 +03:00,
        // which is the instant 12:00:10 UTC. The kind becomes Unspecified because a time marked as
        // UTC does not go with a non-zero offset.
        challenge->VotingDate = Platform::DateTimeOffset(
            Platform::DateTime::SpecifyKind(now + votingIn + offset, Platform::DateTimeKind::Unspecified), offset);
        challenge->CompletionDate = Platform::DateTimeOffset(now + Platform::TimeSpan::FromDays(1));
        return challenge;
    }

    // The countdown as the dress-up screen has it, over the fake end event or the real one.
    DressUpNotificationTimerView& Make(bool realEnd = false)
    {
        // Has to come before BindInto, which hands the end event to the container the view is
        // built from.
        if (realEnd)
            services.endEvent = realNotifications;
        services.BindInto(container);
        services.BindShared(container);
        auto& view = Instantiator(container).InstantiateTemplateForComponent(
            TypedTemplate<DressUpNotificationTimerView>(Template::WithTransform<RectTransform>(
                "ChallengeTimer",
                [](GameObject& root)
                {
                    RectOf(root).SetSizeDelta({900.0f, 80.0f});
                    DeadlineTimerTemplates::AddDressUpTimer(RectOf(root), Color::White());
                })),
            &Root());
        // The frame in which the view starts and arms the end.
        loop.Step();
        return view;
    }

    const Platform::DateTime Start{2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc};
    Platform::DI::DiContainer container;
    DressUpTests::DeadlineTimerServices services;
    // Built from services.timeSync, so it must stay declared after services: members are
    // initialised in the order of declaration.
    std::shared_ptr<Framework::Timers::ChallengeNotificationService> realNotifications =
        std::make_shared<Framework::Timers::ChallengeNotificationService>(services.timeSync);
};

TEST_F(DeadlineTimerTest, DuringTheTutorialNothingIsArmed)
{
    services.tutorial->available = true;
    services.selected->SetSelectedChallenge(Challenge(Platform::TimeSpan::FromMinutes(5)));
    auto& view = Make();
    // The fake lists each challenge it was armed with, so an empty list means the view never
    // asked.
    EXPECT_TRUE(services.notifications->challenges.empty());
    EXPECT_FALSE(view.timer->body->GetGameObject().ActiveSelf()) << "no countdown shows";
}

TEST_F(DeadlineTimerTest, TheSelectedChallengeIsArmedOnceAndAgainOnlyWhenAnotherIsSelected)
{
    auto challenge = Challenge(Platform::TimeSpan::FromMinutes(5));
    services.selected->SetSelectedChallenge(challenge);
    auto& view = Make();
    ASSERT_EQ(services.notifications->challenges.size(), 1u);
    EXPECT_EQ(services.notifications->challenges[0], challenge);
    // In its last ten minutes the label shows the time left.
    loop.Frames(120, 10);
    EXPECT_TRUE(view.timer->body->GetGameObject().ActiveSelf());
    // 120 frames of 10 ms and the starting frame leave slightly less than 4 min 58.8 s, and the
    // label drops the fraction.
    EXPECT_EQ(view.timer->body->Text(), "Ends in 4 min 58 s");

    // Off and on again sends the view through its enabling a second time with the same selection.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(services.notifications->challenges.size(), 1u) << "the same object is not armed again";

    // Another object (a refetched copy of the challenge) is.
    services.selected->SetSelectedChallenge(std::make_shared<ChallengeModel>(*challenge));
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(services.notifications->challenges.size(), 2u);
}

TEST_F(DeadlineTimerTest, AResumeArmsTheEndAgain)
{
    services.selected->SetSelectedChallenge(Challenge(Platform::TimeSpan::FromMinutes(5)));
    Make();
    loop.Deliver(PlatformEvent::Pause(true));
    EXPECT_EQ(services.notifications->challenges.size(), 1u) << "a pause changes nothing";
    // The selection is unchanged, yet it is armed a second time: a resume does not go through the
    // check for the same object.
    loop.Deliver(PlatformEvent::Pause(false));
    EXPECT_EQ(services.notifications->challenges.size(), 2u);
}

TEST_F(DeadlineTimerTest, TheEndShowsTheChallengeOverPopupThenLeavesTheDressUpScreen)
{
    services.selected->SetSelectedChallenge(Challenge(Platform::TimeSpan::FromMinutes(5)));
    Make();
    services.notifications->End();
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(services.popups->challengeOver.size(), 1u);
    const auto& popup = services.popups->challengeOver[0];
    EXPECT_EQ(popup.Description(), "This challenge is over");
    EXPECT_EQ(popup.Explanation(), "Your look was not submitted in time.");
    EXPECT_EQ(popup.ButtonLabel(), "Back");
    EXPECT_EQ(popup.Color(), Drapo::Api::Popups::PopupBaseModel::PopupColor::Yellow);
    // Compares the whole call list, so a second exit or any other route would fail as well.
    EXPECT_EQ(services.router->calls.All(), std::vector<std::string>{"ExitToMenuOnChallengeOver()"});
}

TEST_F(DeadlineTimerTest, AVotingDateUnderTwoSecondsAwayEndsAtOnce)
{
    services.selected->SetSelectedChallenge(Challenge(Platform::TimeSpan::FromSeconds(1.5)));
    // The end is due two seconds before the voting date. At 1.5 s that moment has already passed,
    // so the single frame inside Make must be enough to bring the popup and the exit.
    Make(true);
    EXPECT_EQ(services.popups->challengeOver.size(), 1u);
    EXPECT_EQ(services.router->calls.Count("ExitToMenuOnChallengeOver"), 1);
}

TEST_F(DeadlineTimerTest, AVotingDateWithAnOffsetEndsAtItsInstant)
{
    // 10 s away, written as the clock time of +03:00.
    services.selected->SetSelectedChallenge(Challenge(Platform::TimeSpan::FromSeconds(10), Platform::TimeSpan::FromHours(3)));
    auto& view = Make(true);
    // After the starting frame the label has no text yet; it fills in as the countdown runs.
    EXPECT_EQ(view.timer->body->Text(), "");
    // Seven seconds on, slightly less than 3 s remain, shown as 2 s. The end is due at 8 s, so no
    // popup may be there yet.
    loop.Frames(700, 10);
    EXPECT_TRUE(services.popups->challengeOver.empty()) << "7 s: not yet";
    EXPECT_EQ(view.timer->body->Text(), "Ends in 2 s") << "not three hours off";
    // Brings the total to 8.5 s, past the end at 8 s. Reading 15:00:10 as UTC would have put it
    // three hours later.
    loop.Frames(150, 10);
    EXPECT_EQ(services.popups->challengeOver.size(), 1u) << "two seconds before the voting date";
}

} // namespace
} // namespace ViewTests
