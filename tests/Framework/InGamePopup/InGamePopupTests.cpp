/*
 * Shows popups through the service, taps their buttons as a player would and checks when the
 * returned tasks complete. Requests share one area dialog: one is shown while the next waits, and
 * the area has to be released for the queue to move on. A task completes without error whether the
 * popup was answered, hidden, cleared or could not be built. The fixtures differ in the templates
 * they register before starting the container, which is how the two missing-template cases arise.
 */
#include "Api/Popups/IInGamePopupService.h"
#include "Dialogs/DialogTestSupport.h"
#include "Framework/InGamePopup/InGamePopupInstaller.h"
#include "Framework/InGamePopup/InGamePopupTemplates.h"

#include <gtest/gtest.h>

namespace DialogTests
{
namespace
{

using namespace Framework::InGamePopup;
using Drapo::Api::Popups::IInGamePopupService;
using Drapo::Api::Popups::PopupButtonDTO;

class InGamePopupTest : public DialogTest
{
protected:
    std::shared_ptr<IInGamePopupService> popups;
    // Gathers the run actions in order, each followed by a space: accepting once gives "accept ".
    std::string actions;

    void SetUp() override
    {
        prefabs->prefabs.push_back(DialogPrefab::Of(InGamePopupTemplates::Area()));
        StartPopups();
    }
    // Kept apart from SetUp so that derived fixtures can register other templates, or none, and
    // then start in the same way.
    void StartPopups()
    {
        Start([](Platform::DI::DiContainer& c) { c.Install<InGamePopupInstaller>(); });
        popups = container.Resolve<IInGamePopupService>();
        loop.Step();
    }

    InGamePopupAreaDialog& Area() { return Got<InGamePopupAreaDialog>(); }
    // The popup view in the area, or null.
    BasePopupView* ViewShown()
    {
        InGamePopupAreaDialog& area = Area();
        // A destroyed view can still be listed among the children. It is passed over, or a popup
        // that has just closed could be taken for the one on show.
        for (std::size_t i = 0; i < area.content->ChildCount(); ++i)
            if (auto* view = area.content->GetChild(i).GetGameObject().GetComponent<BasePopupView>())
                if (!view->IsDestroyed())
                    return view;
        return nullptr;
    }
    std::string TitleShown()
    {
        BasePopupView* view = ViewShown();
        if (view == nullptr)
            return "";
        // Follows a fixed path, the first child of the view's first child, so a template with
        // another layout breaks this helper. The view was checked above, the children and the
        // label are not.
        return view->GetGameObject()
            .GetTransform()
            .GetChild(0)
            .GetChild(0)
            .GetGameObject()
            .GetComponent<Label>()
            ->Text();
    }
    // Aims at the middle of two opposite corners: (10, 20) and (110, 60) give (60, 40). The tap
    // goes through the engine's input, so the button must already be in its final place; call
    // Settle first. Press and release use the same pointer and are handled in one step.
    void Tap(Button* button)
    {
        const auto corners = static_cast<RectTransform&>(button->GetTransform()).GetWorldCorners();
        const Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        loop.Engine().QueuePlatformEvent(PlatformEvent::PointerDown(0, at));
        loop.Engine().QueuePlatformEvent(PlatformEvent::PointerUp(0, at));
        loop.Step();
    }
    // Lets the transitions play in (area 0.2 s, body 0.2 s, elements 0.1 s each).
    void Settle() { loop.Frames(60, 16); }
    PopupButtonDTO Button(const std::string& title, const std::string& action)
    {
        // The action name is copied into the callback, which runs long after this call; the
        // fixture is captured by pointer and has to outlive it.
        return {title, [this, action] { actions += action + " "; }};
    }
};

TEST_F(InGamePopupTest, TwoAlertsRequestedInOneFrameShowInTurn)
{
    auto first = popups->ShowAlertAsync("First", "message", "OK");
    auto second = popups->ShowAlertAsync("Second", "message", "OK");
    // 60 frames of 16 ms make 0.96 s, enough for the area's and the body's 0.2 s each and for
    // several elements of 0.1 s.
    Settle();
    EXPECT_EQ(TitleShown(), "First");
    EXPECT_TRUE(Area().IsShowing());
    auto* alert = dynamic_cast<AlertView*>(ViewShown());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->buttonTitle->Text(), "OK");
    Tap(alert->okButton.Get());
    ASSERT_TRUE(loop.RunUntil([&] { return first.IsCompleted(); }, 100));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // The second request opens after the first has gone, so its task must still be pending here.
    EXPECT_FALSE(second.IsCompleted());
    Settle();
    EXPECT_EQ(TitleShown(), "Second");
    Tap(dynamic_cast<AlertView*>(ViewShown())->okButton.Get());
    ASSERT_TRUE(loop.RunUntil([&] { return second.IsCompleted(); }, 100));
    EXPECT_FALSE(Area().IsShowing());
}

TEST_F(InGamePopupTest, AConfirmStartsClosingThenActsAndCompletesOnceEverythingIsGone)
{
    auto confirm =
        popups->ShowConfirmAsync("Buy?", "It costs 5", Button("Yes", "accept"), Button("No", "cancel"));
    Settle();
    auto* view = dynamic_cast<ConfirmView*>(ViewShown());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->acceptTitle->Text(), "Yes");
    // Turns false once the view is destroyed, which the raw pointer could not tell.
    Ref<ConfirmView> handle(view);
    // Starts false, so the check below fails both when the action ran first and when the closing
    // was not announced at all.
    bool outStartedBeforeAction = false;
    auto watch = view->Listener().TransitionOutStarted().Subscribe(
        [&](const Platform::Unit&) { outStartedBeforeAction = actions.empty(); });
    Tap(view->acceptButton.Get());
    EXPECT_EQ(actions, "accept ");
    EXPECT_TRUE(outStartedBeforeAction) << "the closing starts first, then the action runs";
    EXPECT_FALSE(confirm.IsCompleted()) << "the body collapses first";
    ASSERT_TRUE(loop.RunUntil([&] { return confirm.IsCompleted(); }, 100));
    EXPECT_FALSE(Area().IsShowing());
    // The task completes slightly before the view is gone; one more step lets the destruction
    // happen.
    loop.Step();
    EXPECT_FALSE(handle) << "the view is destroyed";
    watch.Dispose();

    // The second button has a title but no action. Tapping it must still close the popup and
    // complete the task.
    auto quiet =
        popups->ShowConfirmAsync("Sure?", "", Button("Yes", "accept"), PopupButtonDTO{"No", nullptr});
    Settle();
    Tap(dynamic_cast<ConfirmView*>(ViewShown())->cancelButton.Get());
    ASSERT_TRUE(loop.RunUntil([&] { return quiet.IsCompleted(); }, 100));
    EXPECT_EQ(actions, "accept ") << "an empty cancel runs nothing";
}

TEST_F(InGamePopupTest, TheAreaHiddenFromOutsideEndsTheRequestWithoutActions)
{
    auto confirm = popups->ShowConfirmAsync("T", "M", Button("Yes", "accept"), Button("No", "cancel"));
    Settle();
    int closes = 0;
    // Counts how often the area closes. The listener captures a local by reference, so it is
    // disposed before the test ends.
    auto counting = Area().Close().AddListener([&] { ++closes; });
    dialogs->HideAll();
    ASSERT_TRUE(loop.RunUntil([&] { return confirm.IsCompleted(); }, 100));
    EXPECT_TRUE(confirm.IsCompletedSuccessfully());
    EXPECT_EQ(actions, "");
    EXPECT_EQ(closes, 2) << "the area's hide ran a second time when the request released it";
    counting.Dispose();
}

TEST_F(InGamePopupTest, AClearEndsTheOpenAndTheWaitingRequestsAndTheNextOneGetsANewArea)
{
    auto open = popups->ShowAlertAsync("Open", "", "OK");
    auto waiting = popups->ShowAlertAsync("Waiting", "", "OK");
    Settle();
    // Keeps a handle to the current area, to show afterwards that it was destroyed and that the
    // next request did not get it back.
    Ref<InGamePopupAreaDialog> old(Area());
    dialogs->ClearAll();
    EXPECT_TRUE(open.IsCompletedSuccessfully()) << "the area's end counts as hidden";
    // The open request ended inside ClearAll itself, whereas the waiting one is given a few frames
    // to notice.
    loop.Frames(3);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_FALSE(old);

    auto next = popups->ShowAlertAsync("Next", "", "OK");
    Settle();
    EXPECT_NE(Ref<InGamePopupAreaDialog>(Area()), old);
    EXPECT_EQ(TitleShown(), "Next");
}

// An area whose configuration knows the confirmation only.
class BrokenAreaTest : public InGamePopupTest
{
protected:
    void SetUp() override
    {
        auto config = std::make_shared<InGamePopupConfig>();
        // With the confirmation as the sole entry, an alert finds no template while a confirm
        // still works in the same area.
        config->_views = {PopupViewPrefab::Of(InGamePopupTemplates::Confirm())};
        prefabs->prefabs.push_back(DialogPrefab::Of(InGamePopupTemplates::Area(config)));
        StartPopups();
    }
};

TEST_F(BrokenAreaTest, AViewWithoutTemplateIsLoggedAndTheAreaIsReleasedForTheNextRequest)
{
    expectedErrors = {"Failed to instantiate Framework.InGamePopup.AlertView prefab. The prefab is null"};
    auto alert = popups->ShowAlertAsync("T", "M", "OK");
    Settle();
    EXPECT_TRUE(alert.IsCompletedSuccessfully()) << "the caller's task completes without error";
    EXPECT_EQ(CountLogged("Failed to instantiate Framework.InGamePopup.AlertView prefab. The prefab is null"),
              1);
    EXPECT_FALSE(Area().IsShowing()) << "released, so the next request is not kept waiting";
    // Uses the one view the area knows. Its title can appear only if the failed alert gave the
    // area back.
    auto confirm = popups->ShowConfirmAsync("Then", "", Button("Yes", "accept"), Button("No", "cancel"));
    Settle();
    EXPECT_EQ(TitleShown(), "Then");
}

class NoAreaTest : public InGamePopupTest
{
protected:
    // Leaves out the base SetUp on purpose, since that would register the area's template.
    void SetUp() override { StartPopups(); }
};

TEST_F(NoAreaTest, AMissingAreaTemplateIsLoggedAndTheRequestCompletes)
{
    expectedErrors = {"Failed to find dialog by 'Framework.InGamePopup.InGamePopupAreaDialog'"};
    auto alert = popups->ShowAlertAsync("T", "M", "OK");
    // Checked without advancing a frame: when the area cannot be found, the request ends within
    // the call.
    EXPECT_TRUE(alert.IsCompletedSuccessfully());
    EXPECT_EQ(CountLogged("Failed to find dialog by 'Framework.InGamePopup.InGamePopupAreaDialog' type"), 1);
}

} // namespace
} // namespace DialogTests
