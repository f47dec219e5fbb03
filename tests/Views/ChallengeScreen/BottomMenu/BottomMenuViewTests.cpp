// The bottom menu as its template builds it, over the real service and presenter, the shared
// fakes of the navigation, the tutorial and the haptics, and the pooled buttons: the row, the
// highlight, the grey of the onboarding, taps, badges (also on a reused button), and its pictures.

#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationVisibilityComponent.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Social/SocialTemplates.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu;
using Drapo::Api::Navigation::NavigationState;
using Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService;
using Step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

constexpr NavigationState Home = NavigationState::Home;
constexpr NavigationState Voting = NavigationState::Voting;
constexpr NavigationState Streak = NavigationState::Streak;
constexpr NavigationState Profile = NavigationState::Profile;

// Each test gets a fresh container and fresh fakes, held as members so that a test can both drive
// them (ConfirmChange, stepCompleted) and read what they recorded (requested, calls). Most tests
// build the menu through Menu(); the visibility and dialog tests build their own objects in the
// same container.
class BottomMenuViewTest : public RewardViewTest
{
protected:
    BottomMenuViewTest()
    {
        // The pool needs the button's template and the container needs the services before a view
        // is built, so Start comes after the last binding and the templates are instantiated only
        // later.
        rewards.pools->Bind(BottomMenuTemplates::Item());
        container.Bind<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>().FromInstance(service);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Start();
    }

    // The menu at the foot of a phone-sized screen, started.
    BottomMenuView& Menu(std::vector<NavigationState> states)
    {
        // The list is in the service before the view exists, so the menu has its states to read
        // when it starts and no later update is needed.
        service->UpdateModel({std::move(states)});
        const Template screen = Template::WithTransform<RectTransform>(
            "Screen",
            [](GameObject& root)
            {
                using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;
                RectTransform& rect = Stretch(RectOf(root));
                Fill(rect, {0.96f, 0.93f, 0.95f, 1.0f});
                BottomMenuTemplates::AddMenu(rect);
            });
        // Instantiating through the container gives the view its services. The frames after it let
        // the menu start and its fades come to rest, because the tests compare opacities with
        // exactly 0 and 1.
        GameObject& made = Instantiator(container).InstantiateTemplate(screen, &Root());
        Frames(30);
        return *made.GetComponentInChildren<BottomMenuView>();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }
    // The row's buttons that show, left to right.
    static std::vector<NavigationState> Shown(const BottomMenuView& menu)
    {
        // The search passes over switched-off objects, so a button that exists but is hidden stays
        // out of the list; Item() still returns such a button.
        std::vector<NavigationState> states;
        for (auto* item : menu.itemContainer->GetGameObject().GetComponentsInChildren<BottomMenuItemView>())
            states.push_back(item->State());
        return states;
    }
    // The opacity of the button's part `name` ("Active": the highlight, "Badge"); -1 without it.
    static float Opacity(const BottomMenuItemView& item, const char* name)
    {
        // Inactive parts are passed over here too, so -1 also stands for a part that is switched
        // off. An unlit highlight is a different case: its part stays active and reads 0.
        for (auto* group : item.GetGameObject().GetComponentsInChildren<CanvasGroup>())
            if (group->GetGameObject().Name() == name)
                return group->Alpha();
        return -1.0f;
    }
    static float Highlight(const BottomMenuItemView& item) { return Opacity(item, "Active"); }

    std::shared_ptr<BottomMenuService> service = std::make_shared<BottomMenuService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
};

TEST_F(BottomMenuViewTest, TheListedButtonsShowInOrderWithTheCurrentOneLitAndATapVibratesAndAsks)
{
    // The value 9 has no style, so the menu makes a button for it but keeps it switched off: four
    // states go in, three show.
    BottomMenuView& menu = Menu({Home, Voting, Profile, NavigationState(9)});
    EXPECT_EQ(Shown(menu), (std::vector<NavigationState>{Home, Voting, Profile})) << "no style: hidden";
    ASSERT_NE(menu.Item(NavigationState(9)), nullptr) << "but there";
    EXPECT_FALSE(menu.Item(NavigationState(9))->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Highlight(*menu.Item(Home)), 1.0f);
    EXPECT_FLOAT_EQ(Highlight(*menu.Item(Voting)), 0.0f);

    // Home is the current state and is asked for all the same: the menu passes each tap on and
    // leaves it to the navigation to ignore one. The fake only records the requests, so the
    // highlight has not moved yet.
    menu.Item(Voting)->button->OnClick().Invoke();
    menu.Item(Home)->button->OnClick().Invoke();
    EXPECT_EQ(vibration->calls.Count("LightTouch"), 2);
    EXPECT_EQ(navigation->requested, (std::vector<NavigationState>{Voting, Home}));
    // Only the confirmation moves the highlight, not the tap. The frames let the old one fade out
    // and the new one fade in.
    navigation->ConfirmChange(Voting);
    Frames(30);
    EXPECT_FLOAT_EQ(Highlight(*menu.Item(Home)), 0.0f);
    EXPECT_FLOAT_EQ(Highlight(*menu.Item(Voting)), 1.0f);
}

// A button that goes back to the pool with its badge on takes the next badge when reused.
TEST_F(BottomMenuViewTest, AReusedButtonShowsTheBadgeItIsGivenAgain)
{
    BottomMenuView& menu = Menu({Streak});
    // The badge is set once and never again in this test, so whatever the button shows after its
    // reuse has to come from the service's stored notification.
    service->SetNotification({true, Streak});
    Frames(30);
    BottomMenuItemView* streak = menu.Item(Streak);
    ASSERT_TRUE(streak->NotificationActive());
    // Unsubscribe hands the button back to the pool and Subscribe takes one out again. With a
    // single button in the menu the pool can return the very same object, which the pointer
    // comparison below makes sure of.
    menu.Unsubscribe();
    menu.Subscribe(); // the model resets nothing: the stored badge is still on
    ASSERT_EQ(menu.Item(Streak), streak) << "the pool gave the same button back";
    Frames(30);
    // Both are checked because the flag alone could be right while the badge itself stays
    // transparent after the trip through the pool.
    EXPECT_TRUE(menu.Item(Streak)->NotificationActive());
    EXPECT_FLOAT_EQ(Opacity(*menu.Item(Streak), "Badge"), 1.0f);
}

TEST_F(BottomMenuViewTest, TheMenuWithHomeLitAndAStreakBadgeAndDuringTheOnboardingLooksRight)
{
    BottomMenuView& menu = Menu({Home, Voting, NavigationState::StarPass, NavigationState::Feed, Streak, Profile});
    service->SetNotification({true, Streak});
    Frames(30);
    EXPECT_TRUE(LooksLike("MenuHomeStreakBadge"));
    // The tutorial becomes available while the menu is detached, so the new subscription is made
    // with the onboarding running. The completed step is raised only after Subscribe, when the
    // menu is listening for it.
    menu.Unsubscribe();

    tutorial->available = true;
    menu.Subscribe();
    tutorial->stepCompleted.OnNext(Step::TutorialSubmitLook);
    Frames(30);
    // With the submitting step completed, Home can be tapped and Voting cannot; the picture covers
    // how the other buttons look.
    EXPECT_TRUE(menu.Item(Home)->Interactable());
    EXPECT_FALSE(menu.Item(Voting)->Interactable());
    EXPECT_TRUE(LooksLike("MenuDuringOnboarding"));
}


// A target that animates itself.
class AnimatedPanel final : public Behaviour, public IShowHideContract
{
public:
    // The calls are only logged and the object is left active, so the test can tell a target that
    // was told to hide from one that was switched off.
    void Show() override { log.push_back("show"); }
    void Hide() override { log.push_back("hide"); }
    std::vector<std::string> log;
};

TEST_F(BottomMenuViewTest, AVisibilityComponentShowsItsTargetsInItsStatesOnly)
{
    const Template block = Template::WithTransform<RectTransform>(
        "Block",
        [](GameObject& root)
        {
            using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;
            RectTransform& rect = RectOf(root);
            // One target of each kind: the image has no show or hide of its own, so its object is
            // switched on and off, while the panel implements the contract and is called instead.
            auto& plain = Child("Plain", rect).GetGameObject().AddComponent<Image>();
            auto& animated = Child("Animated", rect).GetGameObject().AddComponent<AnimatedPanel>();
            auto& visibility = root.AddComponent<NavigationVisibilityComponent>();
            visibility.visibleInStates = {Home, Profile};
            visibility.targets = {Ref<Component>(plain), Ref<Component>(animated)};
        });
    // The state is set before the block is built, so the first hide comes from reading the current
    // state and not from a change event.
    navigation->current = Voting;
    GameObject& made = Instantiator(container).InstantiateTemplate(block, &Root());
    auto& plain = *made.GetComponentInChildren<Image>();
    auto& animated = *made.GetComponentInChildren<AnimatedPanel>();
    Frames(1);
    EXPECT_FALSE(plain.GetGameObject().ActiveSelf()) << "the current state at the start";
    // No frame is stepped after the confirmations: the component answers within the event itself.
    // Voting, Profile, Streak gives hide, show, hide, as only Profile is among the visible states.
    navigation->ConfirmChange(Profile);
    EXPECT_TRUE(plain.GetGameObject().ActiveSelf());
    navigation->ConfirmChange(Streak);
    EXPECT_FALSE(plain.GetGameObject().ActiveSelf());
    EXPECT_EQ(animated.log, (std::vector<std::string>{"hide", "show", "hide"})) << "told, never switched off";
    EXPECT_TRUE(animated.GetGameObject().ActiveSelf());
}

// The social feed's dialog hosts a menu of its own: each show confirms Feed and reattaches it (its
// buttons taken anew), each hide confirms Home and detaches it (its buttons given back).
TEST_F(BottomMenuViewTest, TheFeedsDialogConfirmsItsStatesAndDetachesAndReattachesItsOwnMenu)
{
    service->UpdateModel({{Home, Voting, NavigationState::Feed}});
    auto& dialog = Make(Drapo::PresentationLayer::Views::Social::SocialTemplates::Dialog());
    Frames(3);
    BottomMenuView& menu = *dialog.bottomMenu;
    // The second round is the one that proves the reattachment: the menu gave its buttons back in
    // the first and has to take them again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(dialog.Show().IsCompletedSuccessfully());
        Frames(30);
        EXPECT_EQ(Shown(menu), (std::vector<NavigationState>{Home, Voting, NavigationState::Feed}));
        dialog.Hide();
        Frames(3);
        EXPECT_EQ(menu.Item(Home), nullptr) << "the hidden dialog's menu holds no buttons";
    }
    // Two rounds of show and hide make four confirmations, so neither a show nor a hide confirms
    // twice.
    EXPECT_EQ(navigation->confirmed, (std::vector<NavigationState>{NavigationState::Feed, Home, NavigationState::Feed, Home}));
}

} // namespace
} // namespace ViewTests
