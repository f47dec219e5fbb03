#include "../UI/UITestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UITests
{
namespace
{

struct EventLog
{
    std::string entries;

    void Write(const std::string& entry)
    {
        if (!entries.empty())
            entries += ' ';
        entries += entry;
    }
    std::string Take() { return std::exchange(entries, std::string()); }
};

// Writes "<name>.<event>" for the pointer events it takes.
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler
{
public:
    PointerRecorder(std::shared_ptr<EventLog> log, std::string name)
        : _log(std::move(log)), _name(std::move(name))
    {
    }

    void OnPointerDown(PointerEventData&) override { _log->Write(_name + ".down"); }
    void OnPointerUp(PointerEventData&) override { _log->Write(_name + ".up"); }
    void OnPointerClick(PointerEventData&) override { _log->Write(_name + ".click"); }
    void OnPointerEnter(PointerEventData&) override { _log->Write(_name + ".enter"); }
    void OnPointerExit(PointerEventData&) override { _log->Write(_name + ".exit"); }

private:
    std::shared_ptr<EventLog> _log;
    std::string _name;
};

// An overlay that lets touches through a hole (a rectangle of the screen).
class HoleImage final : public Image
{
public:
    Rect hole;

    bool IsRaycastLocationValid(Vector2 point) const override
    {
        return !(point.x >= hole.x && point.x <= hole.XMax() && point.y >= hole.y && point.y <= hole.YMax());
    }
};

class EventSystemTest : public UITest
{
protected:
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();

    RectTransform& Target(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {})
    {
        RectTransform& rect = MakeRect(name, parent, size, position);
        Add<Image>(rect);
        rect.GetGameObject().AddComponent<PointerRecorder>(log, name);
        return rect;
    }

    std::string Hits(Vector2 point) const
    {
        std::string names;
        for (const RaycastResult& hit : eventSystem->RaycastAll(point))
            names += (names.empty() ? "" : " ") + hit.gameObject->Name();
        return names;
    }
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesTheTap)
{
    RectTransform& below = Target("below", Root(), {800.0f, 800.0f});
    RectTransform& above = Target("above", Root(), {300.0f, 300.0f});
    Target("child", below, {100.0f, 100.0f}, {300.0f, 300.0f});
    const Vector2 centre = ScreenCentre(above);

    // Later siblings are on top; children above their parent.
    EXPECT_EQ(Hits(centre), "above below");
    EXPECT_EQ(Hits(ScreenCentre(*dynamic_cast<RectTransform*>(&below.GetChild(0)))), "child below");
    Tap(centre);
    EXPECT_EQ(log->Take(), "above.enter above.down above.up above.click above.exit");

    // An element that is no raycast target lets the touch through.
    above.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Tap(centre);
    EXPECT_EQ(log->Take(), "below.enter below.down below.up below.click below.exit");

    // Canvases by sorting order: a second canvas, enabled later, is on top at the same order and
    // below at a lower one.
    auto& second = GameObject::CreateWithTransform<RectTransform>("Second").AddComponent<Canvas>();
    Target("overlay", second.GetRectTransform(), {300.0f, 300.0f});
    EXPECT_EQ(Hits(centre), "overlay below");
    second.SetSortingOrder(-1);
    EXPECT_EQ(Hits(centre), "below overlay");
    canvas->SetSortingOrder(-2);
    EXPECT_EQ(Hits(centre), "overlay below");

    // Nothing under the pointer: nothing hears it.
    Tap({1.0f, 1.0f});
    EXPECT_EQ(log->Take(), "");
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockLetTouchesThrough)
{
    Target("below", Root(), {800.0f, 800.0f});
    RectTransform& panel = MakeRect("panel", Root(), {800.0f, 800.0f});
    auto& group = Add<CanvasGroup>(panel);
    RectTransform& above = Target("above", panel, {300.0f, 300.0f});
    const Vector2 centre = ScreenCentre(above);
    EXPECT_EQ(Hits(centre), "above below");

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Hits(centre), "below");
    Tap(centre);
    EXPECT_EQ(log->Take(), "below.enter below.down below.up below.click below.exit");

    // A group that ignores its parents decides for its own subtree.
    auto& inner = Add<CanvasGroup>(above);
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(Hits(centre), "above below");
    inner.SetEnabled(false);
    EXPECT_EQ(Hits(centre), "below");
}

TEST_F(EventSystemTest, ATouchHolePassesTheTapBelow)
{
    RectTransform& buttonRect = MakeRect("button", Root(), {300.0f, 150.0f});
    Add<Image>(buttonRect);
    auto& button = Add<Button>(buttonRect);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; }).LivesAsLongAsItsSource();

    RectTransform& overlayRect = MakeRect("overlay", Root(), {0.0f, 0.0f});
    overlayRect.SetAnchorMin({0.0f, 0.0f});
    overlayRect.SetAnchorMax({1.0f, 1.0f});
    auto& overlay = Add<HoleImage>(overlayRect);
    overlayRect.GetGameObject().AddComponent<PointerRecorder>(log, "overlay");
    const auto corners = buttonRect.GetWorldCorners();
    overlay.hole = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};

    Tap(ScreenCentre(buttonRect));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log->Take(), "");
    // Beside the hole the overlay takes it.
    Tap({corners[0].x - 5.0f, corners[0].y});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log->Take(), "overlay.enter overlay.down overlay.up overlay.click overlay.exit");
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchyAndTheHoveringMouse)
{
    RectTransform& parent = Target("parent", Root(), {800.0f, 400.0f});
    RectTransform& left = Target("left", parent, {200.0f, 200.0f}, {-200.0f, 0.0f});
    RectTransform& right = Target("right", parent, {200.0f, 200.0f}, {200.0f, 0.0f});
    const int mouse = PlatformEvent::MousePointerId;

    Move(ScreenCentre(left), mouse);
    EXPECT_EQ(log->Take(), "left.enter parent.enter");
    // From one child to its sibling: the parent stays entered.
    Move(ScreenCentre(right), mouse);
    EXPECT_EQ(log->Take(), "left.exit right.enter");
    // The mouse keeps hovering after a click; leaving everything exits the whole chain.
    Tap(ScreenCentre(right), mouse);
    EXPECT_EQ(log->Take(), "right.down right.up right.click");
    Move({1.0f, 1.0f}, mouse);
    EXPECT_EQ(log->Take(), "right.exit parent.exit");

    // A finger that never went down does not hover.
    Move(ScreenCentre(left), 0);
    EXPECT_EQ(log->Take(), "");
}

// Records the drag and rewrites the press time as a swipe detector does.
class DragProbe final : public Behaviour,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler
{
public:
    std::vector<std::string> steps;
    std::vector<float> pressTimesSeen;

    void OnBeginDrag(PointerEventData& data) override { Record("begin", data); }
    void OnDrag(PointerEventData& data) override
    {
        Record("drag", data);
        pressTimesSeen.push_back(data.ClickTime());
        data.SetClickTime(-100.0f);
    }
    void OnEndDrag(PointerEventData& data) override { Record("end", data); }

private:
    void Record(const char* kind, const PointerEventData& data)
    {
        char text[128];
        std::snprintf(text, sizeof text, "%s p=%g,%g at=%g,%g d=%g,%g", kind, data.PressPosition().x,
                      data.PressPosition().y, data.Position().x, data.Position().y, data.Delta().x,
                      data.Delta().y);
        steps.emplace_back(text);
    }
};

TEST_F(EventSystemTest, DragsReportPressPositionPositionAndDeltaPastTheThreshold)
{
    RectTransform& area = Target("area", Root(), {1000.0f, 1000.0f});
    auto& probe = area.GetGameObject().AddComponent<DragProbe>();
    Frames(3);

    Down({200.0f, 400.0f});
    const float pressTime = static_cast<float>(loop.Engine().Driver().UnscaledTime().TotalSeconds());
    Move({205.0f, 400.0f}); // within the threshold of 10 pixels: no drag yet
    EXPECT_TRUE(probe.steps.empty());
    Move({212.0f, 400.0f});
    Move({212.0f, 390.0f});
    Up({212.0f, 385.0f});

    EXPECT_EQ(probe.steps, (std::vector<std::string>{
                               "begin p=200,400 at=212,400 d=7,0",
                               "drag p=200,400 at=212,400 d=7,0",
                               "drag p=200,400 at=212,390 d=0,-10",
                               "drag p=200,400 at=212,385 d=0,-5",
                               "end p=200,400 at=212,385 d=0,0",
                           }));
    // The first drag step saw the time of the press; later ones what the handler wrote.
    EXPECT_GT(pressTime, 0.0f);
    EXPECT_EQ(probe.pressTimesSeen, (std::vector<float>{pressTime, -100.0f, -100.0f}));
    // Dragged on the object that took the press, the release over it is still a click.
    EXPECT_EQ(log->Take(), "area.enter area.down area.up area.click area.exit");
}

TEST_F(EventSystemTest, ADragOnAButtonInsideAScrollViewScrollsTheView)
{
    RectTransform& view = MakeRect("view", Root(), {600.0f, 600.0f});
    Add<Image>(view);
    auto& scroll = Add<ScrollRect>(view);
    scroll.SetHorizontal(false);
    RectTransform& content = MakeRect("content", view, {600.0f, 1800.0f});
    content.SetAnchorMin({0.5f, 1.0f});
    content.SetAnchorMax({0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    scroll.SetContent(&content);
    RectTransform& buttonRect = MakeRect("button", content, {300.0f, 150.0f}, {0.0f, -300.0f});
    Add<Image>(buttonRect);
    auto& button = Add<Button>(buttonRect);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; }).LivesAsLongAsItsSource();
    Step();

    const Vector2 start = ScreenCentre(buttonRect);
    Down(start);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    Move(start + Vector2{0.0f, 4.0f});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f);

    // Past the threshold the scroll view takes the drag, and the press is taken from the button.
    Move(start + Vector2{0.0f, 20.0f});
    Move(start + Vector2{0.0f, 60.0f});
    EXPECT_FALSE(button.IsPressed());
    // 40 pixels since the drag began, at 0.4 pixels per canvas unit.
    EXPECT_NEAR(content.AnchoredPosition().y, 100.0f, 1e-3f);
    Up(start + Vector2{0.0f, 60.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(EventSystemTest, KeysAreDownAndUpForTheFrameAndHeldBetween)
{
    Queue(PlatformEvent::KeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    Queue(PlatformEvent::KeyDown(KeyCode::Escape)); // a repeat while held
    Step();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Queue(PlatformEvent::KeyUp(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    // Pressed and released within one frame: down and up in it, never held.
    Queue(PlatformEvent::KeyDown(KeyCode::UpArrow));
    Queue(PlatformEvent::KeyUp(KeyCode::UpArrow));
    Queue(PlatformEvent::TextInput("hé"));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_EQ(Input::InputString(), "hé");
    Step();
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_EQ(Input::InputString(), "");
}

// Reads the back key in its Update, as the game's own handlers do.
class BackKeyReader final : public Behaviour
{
public:
    int seen = 0;

protected:
    void Update() override { seen += Input::BackKeyDown() ? 1 : 0; }
};

TEST_F(EventSystemTest, AKeyTakenRightAfterTheEventsReadsAsNotDownForTheRestOfTheFrame)
{
    auto& reader = GameObject::Create("Reader").AddComponent<BackKeyReader>();
    bool take = true;
    int taken = 0;
    auto hook = loop.Engine().AddFrameHook(FramePhase::PlatformEventsDelivered,
                                           [&]
                                           {
                                               if (take && Input::TakeKeyDown(Input::BackKey))
                                                   ++taken;
                                           });
    Queue(PlatformEvent::KeyDown(KeyCode::Escape));
    Step();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(reader.seen, 0) << "taken before the behaviours read it";
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "still held";
    EXPECT_FALSE(Input::TakeKeyDown(Input::BackKey)) << "taken once";
    Queue(PlatformEvent::KeyUp(KeyCode::Escape));
    Step();
    take = false;
    Queue(PlatformEvent::KeyDown(KeyCode::Escape));
    Step();
    EXPECT_EQ(reader.seen, 1);
    hook.Dispose();
}

// Runs an action from inside a pointer handler.
class ActionOnPointer final : public Behaviour, public IPointerDownHandler, public IPointerClickHandler
{
public:
    std::function<void()> onDown;
    std::function<void()> onClick;
    void OnPointerDown(PointerEventData&) override
    {
        if (onDown)
            onDown();
    }
    void OnPointerClick(PointerEventData&) override
    {
        if (onClick)
            onClick();
    }
};

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyAreDeliveredToOrTurnTheSystemOff)
{
    // Destroyed by its own pointer down: the rest of the tap reaches nothing.
    RectTransform& doomed = Target("doomed", Root(), {300.0f, 300.0f});
    auto& action = doomed.GetGameObject().AddComponent<ActionOnPointer>();
    action.onDown = [&doomed] { Object::DestroyImmediate(doomed.GetGameObject()); };
    const Vector2 centre = ScreenCentre(doomed);
    Down(centre);
    Up(centre);
    EXPECT_EQ(log->Take(), "doomed.enter doomed.down");

    // A click that turns the event system off: the tap still ends, and later input waits for it.
    RectTransform& off = Target("off", Root(), {300.0f, 300.0f});
    auto& stop = off.GetGameObject().AddComponent<ActionOnPointer>();
    stop.onClick = [this] { eventSystem->GetGameObject().SetActive(false); };
    Tap(centre);
    EXPECT_EQ(log->Take(), "off.enter off.down off.up off.click off.exit");
    Tap(centre);
    EXPECT_EQ(log->Take(), "");
    eventSystem->GetGameObject().SetActive(true);
    Tap(centre);
    EXPECT_EQ(log->Take(), "off.enter off.down off.up off.click off.exit");
}

// Tries to change the selection from inside its own selection.
class GreedySelectable final : public Behaviour, public ISelectHandler
{
public:
    GameObject* other = nullptr;
    void OnSelect(BaseEventData&) override { EventSystem::Current()->SetSelectedGameObject(other); }
};

TEST_F(EventSystemTest, SelectionChangesFromInsideASelectionAreRefused)
{
    auto& greedy = GameObject::Create("greedy").AddComponent<GreedySelectable>();
    GameObject& other = GameObject::Create("other");
    greedy.other = &other;
    eventSystem->SetSelectedGameObject(&greedy.GetGameObject());
    EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), &greedy.GetGameObject());
    bool warned = false;
    for (const auto& line : logs.Lines())
        warned = warned || line.type == Platform::LogType::Warning;
    EXPECT_TRUE(warned);
}

} // namespace
} // namespace UITests
