// The bottom menu's service (the "bottomMenu" model read from numbers and names, the badges it
// keeps) and its presenter over a recording view: the start's order, the onboarding's gating, the
// highlight, taps, badges, and a restart after a stop.

#include "Platform/Text/Json.h"
#include "Presenters/ChallengeScreen/BottomMenu/BottomMenuPresenter.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu;
using Drapo::Api::Navigation::NavigationState;
using Drapo::Api::Navigation::NavigationStateChange;
using Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::BottomMenuPresenter;
using Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::IBottomMenuView;
using Step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

// Short names for the states, used in the models; the log shows their numbers, for example 1 for
// Home, 3 for Voting, 5 for Streak and 6 for Profile.
constexpr NavigationState Home = NavigationState::Home;
constexpr NavigationState StarPass = NavigationState::StarPass;
constexpr NavigationState Voting = NavigationState::Voting;
constexpr NavigationState Feed = NavigationState::Feed;
constexpr NavigationState Streak = NavigationState::Streak;
constexpr NavigationState Profile = NavigationState::Profile;

// Gives the number as text, so a state without a name can be logged as well.
std::string Name(NavigationState state)
{
    return std::to_string(static_cast<int>(state));
}

// Every call in one log ("model 1,3,6", "init 1", "badge 5 on", "enable 1", "disable all",
// "change 1>3").
class MenuView final : public IBottomMenuView
{
public:
    // Holds one handler at a time. Disposing the subscription empties it, which lets a test see
    // that the presenter has let go of the view.
    Platform::Disposable OnItemClicked(std::function<void(NavigationState)> handler) override
    {
        clicked = std::move(handler);
        return Platform::Disposable::Create([this] { clicked = nullptr; });
    }
    void InitInState(NavigationState state) override { log.push_back("init " + Name(state)); }
    void UpdateState(NavigationStateChange change) override
    {
        log.push_back("change " + Name(change.From) + ">" + Name(change.To));
    }
    void UpdateModel(const std::optional<BottomMenuModel>& model) override
    {
        // A missing model and one with an empty list both give the bare "model".
        std::string text = "model";
        for (auto state : model ? model->MenuStates : std::vector<NavigationState>{})
            text += " " + Name(state);
        log.push_back(text);
    }
    void SetNotification(const NotificationModel& model) override
    {
        log.push_back("badge " + Name(model.NotifiedState) + (model.Active ? " on" : " off"));
    }
    void EnableInteractiveButtons(const std::vector<NavigationState>& states) override
    {
        // An empty list gives the bare "enable": a call that names no button, as opposed to no
        // call.
        std::string text = "enable";
        for (auto state : states)
            text += " " + Name(state);
        log.push_back(text);
    }
    void DisableAllInteractiveButtons() override { log.push_back("disable all"); }

    std::vector<std::string> log;
    std::function<void(NavigationState)> clicked;
};

TEST(BottomMenuServiceTest, TheModelReadsNumbersAndNamesAndAnUnknownNameFailsTheEntry)
{
    // Numbers and names may be mixed in one list and keep their order. 9 belongs to no named state
    // and is still taken over.
    const auto model = Platform::Text::Json::Deserialize<BottomMenuModel>(
        R"({"MenuStates": [1, "Voting", 6, "Streak", 9]})");
    EXPECT_EQ(model.MenuStates, (std::vector<NavigationState>{Home, Voting, Profile, Streak, NavigationState(9)}))
        << "an unknown number is kept";
    // An unknown name has no number to keep, so reading the whole entry throws instead of skipping
    // it.
    EXPECT_ANY_THROW(Platform::Text::Json::Deserialize<BottomMenuModel>(R"({"MenuStates": ["Shop"]})"));
}

TEST(BottomMenuServiceTest, AModelResetsTheBadgesOfItsButtonsAndABadgeWithoutAButtonOnlyRaisesTheEvent)
{
    BottomMenuService service;
    int changes = 0;
    auto subscription = service.NotificationChanged().Subscribe([&](const Platform::Unit&) { ++changes; });
    EXPECT_FALSE(service.Model());
    // The inner braces are the list of buttons, the outer ones the model around it.
    service.UpdateModel({{Home, Streak, Feed}});
    service.SetNotification({true, Streak});
    service.SetNotification({true, Feed});
    service.SetNotification({true, Voting}); // not listed: kept nowhere
    // Three calls, three events: the one for Voting is counted although nothing is saved for it.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(service.SavedNotifications().contains(Voting));
    EXPECT_TRUE(service.SavedNotifications().at(Streak).Active);

    // Streak is listed again and falls back to off, while Feed has dropped out of the list and
    // keeps its badge.
    service.UpdateModel({{Home, Streak}});
    EXPECT_EQ(changes, 3) << "no event for the reset";
    EXPECT_FALSE(service.SavedNotifications().at(Streak).Active);
    EXPECT_TRUE(service.SavedNotifications().at(Feed).Active) << "no longer listed: left as it was";
    subscription.Dispose();
}

// Starts with a model of three buttons and the navigation on Home. A test that wants another
// starting point changes the fakes before calling Start.
class BottomMenuPresenterTest : public testing::Test
{
protected:
    BottomMenuPresenterTest() { service->UpdateModel({{Home, Voting, Profile}}); }

    // A second call would replace the presenter; the restart test therefore calls OnStart on the
    // existing one.
    BottomMenuPresenter& Start()
    {
        presenter = std::make_unique<BottomMenuPresenter>(&view, service, navigation, tutorial);
        presenter->OnStart();
        return *presenter;
    }

    std::shared_ptr<BottomMenuService> service = std::make_shared<BottomMenuService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    // Declared before the presenter, which has a plain pointer to it, and so destroyed after it.
    MenuView view;
    std::unique_ptr<BottomMenuPresenter> presenter;
};

TEST_F(BottomMenuPresenterTest, DuringTheOnboardingEveryButtonStartsGreyAndTheSubmittedLookThenTheEndEnableThem)
{
    tutorial->available = true;
    navigation->current = Voting;
    // Set before the start: the saved badge must be shown by the start itself, as "badge 6 on".
    service->SetNotification({true, Profile});
    Start();
    // The buttons come first, then the highlight and the badges in the order of their numbers, and
    // the greying last.
    EXPECT_EQ(view.log, (std::vector<std::string>{"model 1 3 6", "init 3", "badge 1 off", "badge 3 off", "badge 6 on",
                                                  "disable all"}));
    view.log.clear();
    tutorial->stepCompleted.OnNext(Step::TutorialResultsSelect);
    tutorial->stepCompleted.OnNext(Step::TutorialSubmitLook);
    tutorial->stepCompleted.OnNext(Step::TutorialComplete);
    // One entry for each step: selecting the results enables nothing, submitting the look enables
    // Home, and the end enables six states, including those this model has no button for.
    EXPECT_EQ(view.log, (std::vector<std::string>{"enable", "enable 1", "enable 1 4 6 5 3 2"}));
    presenter->End();
}

TEST_F(BottomMenuPresenterTest, AFinishedTutorialEnablesAllAndTapsBadgesAndChangesReachTheirPlaces)
{
    Start();
    // The same list as at the onboarding's end, here reached by the start alone.
    EXPECT_EQ(view.log.back(), "enable 1 4 6 5 3 2");
    view.log.clear();
    tutorial->stepCompleted.OnNext(Step::TutorialSubmitLook);
    EXPECT_TRUE(view.log.empty()) << "no gating past the tutorial";

    view.clicked(Voting);
    view.clicked(Home); // the current one: the state machine ignores it
    // The presenter passes both taps on, even the one for the current state, and leaves the
    // decision to the navigation.
    EXPECT_EQ(navigation->requested, (std::vector<NavigationState>{Voting, Home}));
    // The highlight follows the confirmed change, not the tap: the two requests above have logged
    // nothing.
    navigation->ConfirmChange(Voting);
    service->SetNotification({true, StarPass});
    // The event makes the presenter show the three saved badges again; there is no entry for the
    // star pass because nothing was saved for it.
    EXPECT_EQ(view.log, (std::vector<std::string>{"change 1>3", "badge 1 off", "badge 3 off", "badge 6 off"}))
        << "a badge without a button changes nothing shown";

    // Stopped (a host takes the menu away) and started again with a new model: rebuilt.
    presenter->OnDestroy();
    view.log.clear();
    // The navigation moves on while the menu is stopped. The view hears nothing of it, but the
    // restart below reads the new state and begins with "init 1".
    navigation->ConfirmChange(Home);
    EXPECT_TRUE(view.log.empty());
    // The click subscription is gone as well, so a tap has nowhere to go.
    EXPECT_FALSE(view.clicked);
    service->UpdateModel({{Home, Streak}});
    presenter->OnStart();
    // The badges of 3 and 6 still appear although the new model lacks those buttons, because a new
    // model does not remove what was saved before. The greying is logged here too, before the
    // finished tutorial enables the buttons.
    EXPECT_EQ(view.log, (std::vector<std::string>{"model 1 5", "init 1", "badge 1 off", "badge 3 off", "badge 5 off",
                                                  "badge 6 off", "disable all", "enable 1 4 6 5 3 2"}));
    presenter->End();
}

TEST_F(BottomMenuPresenterTest, AMenuStartedBeforeAnyModelShowsNoButtonsAndSaysSo)
{
    // Replaces the service that the fixture's constructor has given a model; this must happen
    // before Start hands it to the presenter.
    service = std::make_shared<BottomMenuService>();
    Start();
    EXPECT_EQ(view.log.front(), "model");
    presenter->End();
}

} // namespace
