/*
 * Drives alerts and toasts through the engine loop as a player would: queued taps and key events
 * take effect on the next step, and the tests then look at the canvas, the count of open alerts
 * and the button callbacks. Objects are found by name, so renaming a drawn object breaks the
 * lookups. A separate behaviour counts the back key presses that reach the game, which shows
 * whether an open alert kept them to itself.
 */
#include "Framework/NativePopup/NativePopupAndroid.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{

using namespace Platform::Engine;
using Framework::NativePopup::NativeButton;
using Framework::NativePopup::NativePopupAndroid;
using Platform::Sdk::NativePopup::AlertButtonRole;
using Platform::Sdk::NativePopup::NativePopupPlugin;

// The first object called `name` at or below `from`, depth first.
GameObject* Find(GameObject& from, const std::string& name)
{
    if (from.Name() == name)
        return &from;
    for (std::size_t i = 0; i < from.GetTransform().ChildCount(); ++i)
        if (GameObject* found = Find(from.GetTransform().GetChild(i).GetGameObject(), name))
            return found;
    return nullptr;
}

// Reads the back key as the game's own handler does.
class BackKeyReader final : public Behaviour
{
public:
    int presses = 0;

protected:
    void Update() override { presses += Input::BackKeyDown() ? 1 : 0; }
};

class NativePopupTest : public Support::EngineLoopTest
{
protected:
    NativePopupAndroid popup;
    BackKeyReader& game = GameObject::Create("Game").AddComponent<BackKeyReader>();

    NativePopupTest() { GameObject::Create("EventSystem").AddComponent<EventSystem>(); }

    // Searches the first canvas with this name and returns null when there is no such canvas or
    // nothing in it has the name. Tap and some tests use the result unchecked, so the object must
    // be on screen by then.
    GameObject* Drawn(const std::string& name)
    {
        for (Canvas* layer : Canvas::LayersInDrawOrder())
            if (layer->GetGameObject().Name() == "NativePopupCanvas")
                return Find(layer->GetGameObject(), name);
        return nullptr;
    }
    // A missing button gives "(none)", so the comparison fails readably instead of following a
    // null pointer.
    std::string LabelOf(const std::string& button)
    {
        GameObject* found = Drawn(button);
        return found != nullptr ? found->GetComponentInChildren<Label>()->Text() : "(none)";
    }
    // Press and release are queued at the same point before the step, so one step sees a complete
    // tap.
    void TapAt(Vector2 at)
    {
        loop.Engine().QueuePlatformEvent(PlatformEvent::PointerDown(0, at));
        loop.Engine().QueuePlatformEvent(PlatformEvent::PointerUp(0, at));
        Step();
    }
    void Tap(const std::string& name)
    {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 120) give (200, 80).
        const auto corners = static_cast<RectTransform&>(Drawn(name)->GetTransform()).GetWorldCorners();
        TapAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    // This point must stay clear of the dialog's rectangle, or the tests would tap the dialog
    // itself.
    void TapOutside() { TapAt({20.0f, 20.0f}); }
    void BackKey()
    {
        // The back key arrives as Escape.
        loop.Engine().QueuePlatformEvent(PlatformEvent::KeyDown(KeyCode::Escape));
        loop.Engine().QueuePlatformEvent(PlatformEvent::KeyUp(KeyCode::Escape));
        Step();
    }
};

// Counting from the end, the last button is neutral, the one before it negative and all earlier
// ones positive. With four, b1 and b2 are positive, b3 is negative and b4 neutral.
TEST(NativeButtonRolesTest, ButtonsTakeTheirRolesFromTheLast)
{
    using R = AlertButtonRole;
    const struct
    {
        int count;
        std::vector<R> rolesOfGiven; // the role of button 1, 2, ... as given
    } cases[] = {
        {1, {R::Neutral}},
        {2, {R::Negative, R::Neutral}},
        {3, {R::Positive, R::Negative, R::Neutral}},
        {4, {R::Positive, R::Positive, R::Negative, R::Neutral}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.count);
        std::vector<NativeButton> given;
        for (int i = 1; i <= test.count; ++i)
            given.emplace_back("b" + std::to_string(i));
        const auto styled = NativePopupAndroid::StyledButtons(given);
        ASSERT_EQ(styled.size(), given.size());
        for (int i = 0; i < test.count; ++i)
        {
            // Maps the given order onto the reversed one: with three buttons, b1 (i = 0) is found
            // at index 2 and b3 at index 0.
            const auto& handed = styled[static_cast<std::size_t>(test.count - 1 - i)];
            EXPECT_EQ(handed.title, "b" + std::to_string(i + 1)) << "handed over in reverse";
            EXPECT_EQ(handed.role, test.rolesOfGiven[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(NativePopupTest, AnOkDialogShowsItsButtonAsPositiveAndClosesOnATapOutside)
{
    popup.ShowOkDialog("Title <b>x</b>", "Message", "OK");
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 1);
    EXPECT_EQ(LabelOf("PositiveButton"), "OK");
    EXPECT_EQ(Drawn("NegativeButton"), nullptr) << "untitled buttons are not drawn";
    EXPECT_EQ(Drawn("NeutralButton"), nullptr);
    // Had the tags been read as markup, the first run would be just "Title ". Getting the whole
    // string back as one run shows they were neutralised.
    EXPECT_EQ(RichText::Parse(Drawn("Title")->GetComponent<Label>()->Text()).front().text, "Title <b>x</b>")
        << "plain text";
    TapOutside();
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 0);
}

TEST_F(NativePopupTest, TheAwaitableOkDialogEndsOnlyAtItsButtonAndTakesTheBackKeyMeanwhile)
{
    // Unlike ShowOkDialog, this one cannot be dismissed, since its task completes only through the
    // button.
    auto pressed = popup.ShowOkDialogAsync("T", "M", "Fine");
    EXPECT_EQ(LabelOf("NeutralButton"), "Fine") << "a single button is neutral";
    TapOutside();
    BackKey();
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 1) << "neither a tap outside nor the back key closes it";
    EXPECT_EQ(game.presses, 0) << "the open alert took the back key before the game read it";
    EXPECT_FALSE(pressed.IsCompleted());
    Tap("NeutralButton");
    EXPECT_TRUE(pressed.IsCompletedSuccessfully());
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 0);
    BackKey();
    EXPECT_EQ(game.presses, 1) << "with no alert open the game hears it";
}

TEST_F(NativePopupTest, ACancelableAlertClosesOnTheBackKeyWithoutACallback)
{
    std::string pressed;
    // The callbacks append to one string, so an empty string at the end proves that none of the
    // three ran.
    popup.ShowDialog("T", "M",
                     {NativeButton("Rate", [&] { pressed += "rate "; }),
                      NativeButton("Later", [&] { pressed += "later "; }),
                      NativeButton("No", [&] { pressed += "no "; })},
                     true);
    EXPECT_EQ(LabelOf("PositiveButton"), "Rate");
    EXPECT_EQ(LabelOf("NegativeButton"), "Later");
    EXPECT_EQ(LabelOf("NeutralButton"), "No");
    BackKey();
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 0);
    EXPECT_EQ(game.presses, 0);
    EXPECT_EQ(pressed, "");

    // With two buttons the roles shift: Rate is now negative and Later neutral.
    popup.ShowDialog("T", "M", {NativeButton("Rate", [&] { pressed += "rate "; }), NativeButton("Later")},
                     false);
    Tap("NeutralButton");
    EXPECT_EQ(pressed, "") << "the neutral one here is Later, without callback";
    EXPECT_EQ(NativePopupPlugin::OpenAlertCount(), 0);
}

TEST_F(NativePopupTest, AToastFadesAfterItsTime)
{
    const struct
    {
        bool isLong;
        double seconds;
    } cases[] = {{false, 2.0}, {true, 3.5}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.isLong);
        popup.ShowToast("Press again to quit", test.isLong);
        GameObject* toast = Drawn("NativeToast");
        ASSERT_NE(toast, nullptr);
        // The handle turns false once the object is destroyed. The raw pointers toast and group
        // must not be used after that.
        Ref<GameObject> handle(*toast);
        auto* group = toast->GetComponent<CanvasGroup>();
        // The condition is never met, so all steps run: 2.0 * 100 = 200 steps of 10 ms are 2
        // seconds, and 350 steps are 3.5. The toast must still be fully opaque then.
        loop.RunUntil([] { return false; }, static_cast<int>(test.seconds * 100), 10);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        // Another 40 steps, 0.4 seconds, leave room for the fade and the removal.
        loop.RunUntil([] { return false; }, 40, 10);
        EXPECT_FALSE(handle) << "faded out and gone";
    }
}

} // namespace
