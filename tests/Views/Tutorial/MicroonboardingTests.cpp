// The dress-up screen's guiding overlays: an overlay's states as the conditions and taps move it,
// the rectangles it copies, the child it finds, the step a tap completes, the components a step
// switches and the controller's checks around the hint dialog.

#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/DressUp/Filters/HintService.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/Analytics/FakeTutorialProgressEventTracker.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/Tutorial/FakeMicroonboardingConditions.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/ViewTestSupport.h"
#include "Views/Tutorial/Microonboarding/Microonboarding.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingStepComponentActivator.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingTemplates.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingsController.h"
#include "Views/Tutorial/Microonboarding/OnboardingStepClickCompleter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Guided = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;
using Status = Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions::StepsStatus;

// Puts overlays, rectangle providers, a step completer, a component activator and the controller
// on one canvas, and drives them with fake services, pointer events and virtual time. For an
// overlay, MakeOverlay builds the guided control first and the overlay around it, Update raises
// the steps' status, and taps move the state on. State changes are visible at once, but a body
// that fades out stays active for some frames, so tests run frames before they check that it is
// gone. The control, button and scroll pointers belong to the latest MakeOverlay call, and the
// fakes are shared by every overlay of a test.
class MicroonboardingTest : public ViewTest
{
protected:
    // The guided control, a button at the canvas's lower left quarter, and an overlay around it.
    Microonboarding& MakeOverlay(MicroonboardingTemplates::OverlayData data)
    {
        control = &MakeRect("Control", Root(), {200.0f, 100.0f}, {-200.0f, -300.0f});
        // The image gives the button a graphic that pointer raycasts can hit.
        Add<Image>(*control).SetRaycastTarget(true);
        controlButton = &Add<Button>(*control);
        scroll = &Add<ScrollRect>(Root());
        // The callback gets the object that is to carry the provider and reads `control` when it
        // runs, so the control has to exist before the overlay is built.
        Microonboarding& made = MicroonboardingTemplates::Overlay(
            Root(), data,
            [this](GameObject& holder) -> RectProvider&
            {
                auto& provider = holder.AddComponent<RectReferenceProvider>();
                provider.rect = Ref<RectTransform>(control);
                return provider;
            });
        // The overlay switches the components in this list off while it shows and on again once it
        // has gone; the scroll view stands in for the screen's own.
        made.deactivatedComponents.push_back(Ref<Behaviour>(scroll));
        made.Construct(conditions, tutorial);
        // Switching off and on runs the enabling again, now with the services from Construct in
        // place. The overlay takes up its subscriptions when it is enabled.
        made.GetGameObject().SetActive(false);
        made.GetGameObject().SetActive(true);
        return made;
    }
    // Raises a status that names six steps, true for those in `active` and false for the rest.
    // Update({}) therefore reports six false steps, not an empty status, and a step outside the
    // list below would be dropped without notice.
    void Update(std::initializer_list<Guided> active)
    {
        Status status;
        for (Guided step : {Guided::TutorialDressCodeSelect, Guided::TutorialDressCodeItemSelect, Guided::TutorialDressCodeBackSelect,
                          Guided::TutorialHairCategorySelect, Guided::TutorialShoesCategorySelect, Guided::DressCodeReminder})
            status[step] = std::find(active.begin(), active.end(), step) != active.end();
        // The overlays answer inside this call: tests read CurrentState right after it without
        // stepping a frame.
        conditions->Raise(status);
    }
    // Reads the body's own active flag, which is separate from the state: after a change to
    // Deactivated it stays true until the fade has ended.
    bool Shown(const Microonboarding& overlay) const { return overlay.body.Get()->ActiveSelf(); }
    // A tap away from the control: on the overlay's shade.
    void TapShade() { Tap(ScreenCentre(Root()) + Vector2{150.0f, 300.0f}); }

    std::shared_ptr<Support::Fakes::FakeMicroonboardingConditions> conditions =
        std::make_shared<Support::Fakes::FakeMicroonboardingConditions>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    // Null until MakeOverlay has run, as are the two pointers below.
    RectTransform* control = nullptr;
    Button* controlButton = nullptr;
    ScrollRect* scroll = nullptr;
};

// Follows one overlay through Deactivated, Hint, Activated, Hint again and Deactivated, with the
// listed component checked at both ends.
TEST_F(MicroonboardingTest, AnUpdateShowsTheHintATapActivatesAndAnUpdateWithoutItsStepHides)
{
    // Either of the two steps may show the overlay. The test uses the second, so a check of the
    // first step alone would fail.
    Microonboarding& overlay = MakeOverlay({"Overlay", {Guided::TutorialDressCodeSelect, Guided::DressCodeReminder}, "Here"});
    Step();
    EXPECT_FALSE(Shown(overlay));
    Update({Guided::TutorialDressCodeItemSelect});
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Deactivated) << "not its step";

    Update({Guided::DressCodeReminder});
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Hint);
    EXPECT_TRUE(Shown(overlay));
    EXPECT_FALSE(scroll->Enabled()) << "its listed components are off while it shows";
    // 0.4 s of virtual time lets the overlay finish appearing before the taps.
    Frames(40, 10);

    // A tap inside the hole reaches the control and leaves the overlay as it is; one outside
    // lands on the overlay.
    int controlTaps = 0;
    controlButton->OnClick().AddListener([&] { ++controlTaps; }).AddTo(*controlButton);
    Tap(*control);
    EXPECT_EQ(controlTaps, 1);
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Hint);
    // The control's count stays at 1 because the shade takes this tap; the same tap turns the hint
    // into the activated state.
    TapShade();
    EXPECT_EQ(controlTaps, 1);
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Activated);

    // Every update with its step replays the hint.
    Update({Guided::DressCodeReminder});
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Hint);

    Update({});
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Deactivated);
    // The state changed at once, but the body goes inactive and the scroll view comes back only
    // when the fade is over.
    Frames(40, 10);
    EXPECT_FALSE(Shown(overlay));
    EXPECT_TRUE(scroll->Enabled());
    // Neither the updates nor the taps complete these steps, unlike the hair and shoes steps
    // tested further down.
    EXPECT_TRUE(tutorial->calls.Of("CompleteStep").empty());
}

// Guards against a fade-out that outlives its reason: its end must not switch off an overlay that
// has been shown again since.
TEST_F(MicroonboardingTest, AnUpdateThatShowsItAgainWhileItFadesOutKeepsItShown)
{
    Microonboarding& overlay = MakeOverlay({"Overlay", {Guided::TutorialDressCodeSelect}, "Here"});
    Update({Guided::TutorialDressCodeSelect});
    Frames(40, 10);
    // No frame passes between the two updates, so the second one arrives while the fade-out has
    // only just been started.
    Update({});
    Update({Guided::TutorialDressCodeSelect});
    // 0.6 s is longer than the 0.4 s other tests allow for a complete fade, so a leftover ending
    // would have fired by now.
    Frames(60, 10);
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Hint);
    EXPECT_TRUE(Shown(overlay));
    EXPECT_FALSE(scroll->Enabled());
}

// Compares two overlays that differ in their last setting: one stays activated however often it is
// tapped, the other leaves at the tap after its activation.
TEST_F(MicroonboardingTest, ATapOnAnActiveOverlayHighlightsOnceAtATimeOrWithDisableHintOnClickHidesForGood)
{
    Microonboarding& kept = MakeOverlay({"Kept", {Guided::TutorialDressCodeSelect}, "Here"});
    Update({Guided::TutorialDressCodeSelect});
    Frames(40, 10);
    TapShade();
    ASSERT_EQ(kept.CurrentState(), MicroonboardingState::Activated);
    // Lets the animation started by the activating tap settle, so that the next tap starts a
    // highlight of its own.
    Frames(30, 10);
    // The highlight is read from the alpha of the canvas group on the hint's object.
    auto* frame = kept.hint.Get()->GetGameObject().GetComponent<CanvasGroup>();
    TapShade();
    Frames(15, 10);
    const float midway = frame->Alpha();
    // The alpha has to be clearly above zero here, or a restart from the beginning could not be
    // told from a highlight that plays on.
    EXPECT_GT(midway, 0.3f);
    TapShade();
    // Tap steps one frame, so this alpha is a frame later than `midway`. A restarted highlight
    // would have fallen back below it.
    EXPECT_GE(frame->Alpha(), midway) << "a second tap while it plays does not restart it";
    EXPECT_EQ(kept.CurrentState(), MicroonboardingState::Activated);
    // Switched off so that it neither answers the updates nor takes the taps meant for the second
    // overlay, which has the same step.
    kept.GetGameObject().SetActive(false);

    // The values after the text leave auto-activation off and turn on hiding at a click.
    Microonboarding& gone = MakeOverlay({"Gone", {Guided::TutorialDressCodeSelect}, "Here", 1.0f, false, true});
    Update({Guided::TutorialDressCodeSelect});
    Frames(40, 10);
    // The first tap moves Hint to Activated and the second moves Activated to Deactivated.
    TapShade();
    TapShade();
    EXPECT_EQ(gone.CurrentState(), MicroonboardingState::Deactivated);
    Frames(40, 10);
    EXPECT_FALSE(Shown(gone));
    Update({Guided::TutorialDressCodeSelect});
    EXPECT_FALSE(Shown(gone)) << "it left the updates";
    // The click listener is gone as well as the subscription to the updates, so a hidden overlay
    // holds on to neither.
    EXPECT_EQ(gone.button.Get()->OnClick().ListenerCount(), 0u);
    // Enabled again, it listens again.
    gone.GetGameObject().SetActive(false);
    gone.GetGameObject().SetActive(true);
    Update({Guided::TutorialDressCodeSelect});
    EXPECT_EQ(gone.CurrentState(), MicroonboardingState::Hint);
}

// Completion here is tied to the update and not to a tap, and it is not limited to once: three
// updates give three calls, the repeated hair step included.
TEST_F(MicroonboardingTest, AutoActivateSkipsTheHintAndTheHairAndShoesStepsCompleteOnThisDeviceAtEachUpdate)
{
    Microonboarding& overlay =
        MakeOverlay({"Overlay", {Guided::TutorialHairCategorySelect, Guided::TutorialShoesCategorySelect}, "Here", 1.0f, true});
    Update({Guided::TutorialHairCategorySelect});
    EXPECT_EQ(overlay.CurrentState(), MicroonboardingState::Activated);
    Update({Guided::TutorialHairCategorySelect});
    Update({Guided::TutorialShoesCategorySelect});
    EXPECT_EQ(tutorial->calls.Of("CompleteStep"),
              (std::vector<std::string>{"CompleteStep(TutorialHairCategorySelect)", "CompleteStep(TutorialHairCategorySelect)",
                                        "CompleteStep(TutorialShoesCategorySelect)"}));
    // These steps are recorded on the device alone; the server is not told.
    EXPECT_TRUE(tutorial->calls.Of("SendCompleteStepToServer").empty());
}

TEST_F(MicroonboardingTest, ItsRectanglesFollowTheControlAndTheHoleFollowsItsState)
{
    Microonboarding& overlay = MakeOverlay({"Overlay", {Guided::TutorialDressCodeSelect}, "Here"});
    // The offsets widen the hole beyond the control while the hint shows: 200 by 100 units become
    // 240 by 120.
    overlay.hintRaycastTarget.bottomLeftCornerOffset = {-20.0f, -10.0f};
    overlay.hintRaycastTarget.topRightCornerOffset = {20.0f, 10.0f};
    // A frame has to lay out the canvas before its scale and the control's corners are read.
    Step();
    const float scale = canvas->ScaleFactor();
    // World corners run from bottom left through top left and top right to bottom right, so 0 and
    // 2 span the rectangle and 1 gives its top edge. These values hold only until the control
    // moves below.
    const auto target = control->GetWorldCorners();

    Update({Guided::TutorialDressCodeSelect});
    Step();
    RectTransform& hole = *overlay.raycastCutout.Get();
    EXPECT_EQ(hole.Pivot(), (Vector2{1.0f, 1.0f}));
    auto corners = hole.GetWorldCorners();
    // Offsets are in canvas units and corners in world units, hence the scale factor.
    ExpectNear(corners[0], target[0] + Vector3{-20.0f * scale, -10.0f * scale, 0.0f}, 0.01f);
    ExpectNear(corners[2], target[2] + Vector3{20.0f * scale, 10.0f * scale, 0.0f}, 0.01f);
    // The mask and the frame: the control with 12 units around it.
    corners = overlay.mask.Get()->GetWorldCorners();
    ExpectNear(corners[0], target[0] + Vector3{-12.0f * scale, -12.0f * scale, 0.0f}, 0.01f);
    // The label sits above the frame.
    EXPECT_GT(overlay.label.Get()->Position().y, target[1].y);

    TapShade();
    Step();
    // Once activated, the hole drops the hint's offsets and starts at the control's own corner.
    ExpectNear(hole.GetWorldCorners()[0], target[0], 0.01f);

    // No rectangle: the destination collapses to zero offsets.
    RectTransform& destination = MakeRect("Destination", Root());
    // A starting offset other than zero, so that the reset can be seen.
    destination.SetOffsetMin({5.0f, 5.0f});
    Microonboarding::CopyRect({}, destination);
    EXPECT_EQ(destination.OffsetMin(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(destination.OffsetMax(), (Vector2{0.0f, 0.0f}));
    // A moving control is followed every frame.
    control->SetAnchoredPosition({100.0f, 0.0f});
    Step();
    // The control's corners are read afresh, because `target` still holds the place it has left.
    ExpectNear(overlay.mask.Get()->GetWorldCorners()[2], control->GetWorldCorners()[2] + Vector3{12.0f * scale, 12.0f * scale, 0.0f},
               0.01f);
}

TEST_F(MicroonboardingTest, AChildProviderFindsByIndexOrByNameAndFallsBackToItsRectangle)
{
    RectTransform& list = MakeRect("List", Root());
    RectTransform& first = MakeRect("First", list);
    RectTransform& second = MakeRect("Second", list);
    // The third child, index 2, has a plain transform and so cannot be returned as a rectangle.
    GameObject::Create("NoRect", &list);
    auto& provider = Add<RectChildProvider>(list);
    provider.rect = Ref<RectTransform>(list);

    provider.useIndex = true;
    provider.index = 1;
    EXPECT_EQ(provider.Rect(), &second);
    provider.index = 7;
    // Index 7 is past the three children, so the provider returns the child it kept from index 1.
    EXPECT_EQ(provider.Rect(), &second) << "out of range keeps the child found before";
    provider.index = 2;
    // Index 2 does exist, so the kept child is dropped; as it has no rectangle, the provider's own
    // `rect` is returned.
    EXPECT_EQ(provider.Rect(), &list) << "a child that is no rectangle";

    provider.useIndex = false;
    provider.childName = "First";
    EXPECT_EQ(provider.Rect(), &first);
    // The names are swapped around the kept child: it is now called Renamed, which no longer
    // matches, and the new search finds the second child.
    first.GetGameObject().SetName("Renamed");
    second.GetGameObject().SetName("First");
    EXPECT_EQ(provider.Rect(), &second) << "looked up again once the kept one is named otherwise";
    provider.childName = "Missing";
    EXPECT_EQ(provider.Rect(), &list);
    // `rect` is both the parent searched and the fallback, so without it there is nothing to
    // return.
    provider.rect = nullptr;
    EXPECT_EQ(provider.Rect(), nullptr);
}

// A bar wider than its view, as the dress-up screen's category bar: the guided child outside the
// view is scrolled into it, one inside leaves the bar where it is.
TEST_F(MicroonboardingTest, AScrolledListProviderBringsItsChildIntoTheViewOnlyWhenItLiesOutside)
{
    RectTransform& view = MakeRect("Bar", Root(), {400.0f, 100.0f});
    auto& scroll = Add<ScrollRect>(view);
    scroll.SetVertical(false);
    // Without inertia the content stays where it is put and does not drift on.
    scroll.SetInertia(false);
    RectTransform& content = MakeRect("Content", view, {1200.0f, 100.0f});
    // Anchors and pivot at the left edge make x the distance from the view's left side, so 0 shows
    // the start of the bar.
    content.SetAnchorMin({0.0f, 0.5f});
    content.SetAnchorMax({0.0f, 0.5f});
    content.SetPivot({0.0f, 0.5f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&content);
    // Near spans 0 to 200 and lies inside the 400 wide view; Far spans 900 to 1100 and lies
    // outside it.
    for (const auto& [name, x] : {std::pair{"Near", 0.0f}, std::pair{"Far", 900.0f}})
    {
        RectTransform& child = MakeRect(name, content, {200.0f, 100.0f});
        child.SetAnchorMin({0.0f, 0.5f});
        child.SetAnchorMax({0.0f, 0.5f});
        child.SetPivot({0.0f, 0.5f});
        child.SetAnchoredPosition({x, 0.0f});
    }
    // The providers form a chain: this one finds the child by name, and the scrolling one asks it
    // for the target before it moves the bar.
    auto& child = Add<RectChildProvider>(view);
    child.rect = Ref<RectTransform>(content);
    auto& provider = Add<RectScrolledIntoViewProvider>(view);
    provider.target = Ref<RectProvider>(child);
    provider.scroll = Ref<ScrollRect>(scroll);
    // Compares the horizontal extent only, with half a unit allowed at each side for rounding.
    const auto inView = [&view](const RectTransform& rect)
    {
        const auto shown = rect.GetWorldCorners();
        const auto bounds = view.GetWorldCorners();
        return shown[0].x >= bounds[0].x - 0.5f && shown[2].x <= bounds[2].x + 0.5f;
    };

    child.childName = "Far";
    // The call itself moves the bar; no frame is stepped before the position is checked.
    RectTransform* far = provider.Rect();
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->GetGameObject().Name(), "Far");
    EXPECT_TRUE(inView(*far));
    // The bar can travel 1200 - 400 = 800 units. Far is fully in view from offset 700, which is
    // 0.875, so a value above 0.9 means it went further than the bare minimum.
    EXPECT_GT(scroll.HorizontalNormalizedPosition(), 0.9f);

    child.childName = "Near";
    // Back to the start, where Near is already in view and no scrolling is called for.
    scroll.SetHorizontalNormalizedPosition(0.0f);
    const Vector2 before = content.AnchoredPosition();
    RectTransform* near = provider.Rect();
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(inView(*near));
    EXPECT_EQ(content.AnchoredPosition().x, before.x) << "a child in view leaves the bar as it is";

    provider.scroll = nullptr;
    child.childName = "Far";
    // The bar is at its start, so Far is out of view again, and its rectangle is returned all the
    // same.
    EXPECT_EQ(provider.Rect(), far) << "without a list, the target as it stands";
}

// The device records the step only after the server has taken it, so a failed send must leave both
// the step and the button usable.
TEST_F(MicroonboardingTest, ATapCompletesItsStepForTheServerFirstAndAFailedSendLeavesItOpenForTheNextTap)
{
    RectTransform& rect = MakeRect("Guided", Root(), {300.0f, 150.0f});
    Add<Image>(rect).SetRaycastTarget(true);
    Button& button = Add<Button>(rect);
    MicroonboardingTemplates::CompleteOnClick(button, Guided::TutorialDressCodeBackSelect);
    button.GetGameObject().GetComponent<OnboardingStepClickCompleter>()->Construct(tutorial);
    rect.GetGameObject().SetActive(false);
    rect.GetGameObject().SetActive(true);
    Step();

    // A task the test completes by hand, so that the moment between the tap and the server's
    // answer can be examined.
    auto sent = std::make_shared<Platform::TaskCompletionSource<>>();
    // Captures `sent` by reference, so the source assigned before the second tap is the one that
    // tap waits for.
    tutorial->onSendCompleteStepToServer = [&](Guided) { return sent->Task(); };
    Tap(rect);
    EXPECT_EQ(tutorial->calls.All(), std::vector<std::string>{"SendCompleteStepToServer(TutorialDressCodeBackSelect)"});
    sent->SetException(std::make_exception_ptr(std::runtime_error("offline")));
    // A frame for the waiting code to resume and log the failure.
    Step();
    EXPECT_EQ(tutorial->calls.Count("CompleteStep"), 0);
    EXPECT_FALSE(tutorial->IsStepCompleted(Guided::TutorialDressCodeBackSelect));
    // Adding the text after the line was logged is early enough, since the log is only checked in
    // TearDown.
    expectedErrors.push_back("offline");

    // A completion source can be completed only once, so the second tap needs a new one.
    sent = std::make_shared<Platform::TaskCompletionSource<>>();
    Tap(rect);
    EXPECT_EQ(tutorial->calls.Count("CompleteStep"), 0) << "the device waits for the server";
    sent->SetResult();
    Step();
    EXPECT_EQ(tutorial->calls.Of("CompleteStep"), std::vector<std::string>{"CompleteStep(TutorialDressCodeBackSelect)"});
    Tap(rect);
    // The two sends are the failed one and the successful one; the third tap adds none.
    EXPECT_EQ(tutorial->calls.Count("SendCompleteStepToServer"), 2) << "a passed step is not sent again";
}

TEST_F(MicroonboardingTest, AnActivatorAppliesItsStatesForItsStepWhileEnabled)
{
    RectTransform& rect = MakeRect("Activator", Root());
    // The scroll view starts on and the image off, the reverse of the states listed below, so each
    // change shows.
    auto& first = Add<ScrollRect>(rect);
    auto& second = Add<Image>(rect);
    second.SetEnabled(false);
    auto& activator = Add<MicroonboardingStepComponentActivator>(rect);
    activator._targetStep = Guided::TutorialDressCodeItemSelect;
    activator._components = {{Ref<Behaviour>(first), false}, {Ref<Behaviour>(second), true}};
    activator.Construct(tutorial);
    activator.SetEnabled(false);
    tutorial->stepCompleted.OnNext(Guided::TutorialDressCodeItemSelect);
    EXPECT_TRUE(first.Enabled()) << "disabled, it does nothing";

    activator.SetEnabled(true);
    // A different step completes while the activator is enabled, and nothing may change.
    tutorial->stepCompleted.OnNext(Guided::TutorialDressCodeSelect);
    EXPECT_TRUE(first.Enabled());
    tutorial->stepCompleted.OnNext(Guided::TutorialDressCodeItemSelect);
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(second.Enabled());
}

TEST_F(MicroonboardingTest, TheControllerChecksAtEachChangeButNotWhileTheHintDialogIsOpen)
{
    auto dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    auto view = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    auto hints = std::make_shared<Drapo::ApplicationLayer::DressUpServices::Hints::HintService>();
    auto tracker = std::make_shared<Support::Fakes::FakeTutorialProgressEventTracker>();
    // Builds the controller on an inactive object, so that its enabling runs only once Construct
    // has given it the services.
    const auto make = [&](const char* name) -> GameObject&
    {
        RectTransform& rect = Inactive(MakeRect(name, Root()));
        Add<MicroonboardingsController>(rect).Construct(conditions, dressUp, view, tutorial, hints, tracker);
        rect.GetGameObject().SetActive(true);
        return rect.GetGameObject();
    };
    GameObject& controller = make("Controller");
    EXPECT_TRUE(controller.ActiveSelf());
    EXPECT_EQ(conditions->checks, 0) << "no check when enabled";

    view->ChangeViewType(ViewType::DressCode);
    dressUp->lookImagesUpdated.OnNext(dressUp->look);
    // One check for the change of view and one for the updated pictures.
    EXPECT_EQ(conditions->checks, 2);
    EXPECT_EQ(tracker->calls.All(), (std::vector<std::string>{"TutorialDressUpViewChanged(3)", "TutorialDressUpViewChanged(3)"}));

    hints->ShowHint(Drapo::ApplicationLayer::DressUpServices::Hints::HintMessage(
        "UI/Title", "UI/Message", Drapo::ApplicationLayer::DressUpServices::Hints::HintType::DressUpIssue, ViewType::None,
        std::nullopt));
    view->ChangeViewType(ViewType::CategorySelect);
    dressUp->lookImagesUpdated.OnNext(dressUp->look);
    EXPECT_EQ(conditions->checks, 2);
    hints->CloseHint();
    // Two changes were held back while the dialog was open, yet closing it makes a single check: 2
    // becomes 3.
    EXPECT_EQ(conditions->checks, 3);

    // The first controller stays off from here on, so later counts could only come from the second
    // one.
    controller.SetActive(false);
    view->ChangeViewType(ViewType::DressCode);
    EXPECT_EQ(conditions->checks, 3);

    // Made once the reminder is passed, a controller stays off.
    tutorial->completed.insert(Guided::DressCodeReminder);
    GameObject& later = make("Later");
    // The helper switched it on, and it switched itself off again because the reminder was already
    // passed.
    EXPECT_FALSE(later.ActiveSelf());
    view->ChangeViewType(ViewType::DressCode);
    EXPECT_EQ(conditions->checks, 3);
}

} // namespace
} // namespace ViewTests
