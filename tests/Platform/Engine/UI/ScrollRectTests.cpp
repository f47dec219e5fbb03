#include "UITestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace UITests
{
namespace
{

// A vertical list: a 600 × 600 view over a 600 × 1800 content hung from the view's top, so
// 1200 units are hidden; at the default screen a canvas unit is 0.4 pixels.
class ScrollRectTest : public UITest
{
protected:
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
    Vector2 lastFinger;

    void SetUp() override
    {
        UITest::SetUp();
        view = &MakeRect("view", Root(), {600.0f, 600.0f});
        Add<Image>(*view);
        scroll = &Add<ScrollRect>(*view);
        scroll->SetHorizontal(false);
        content = &MakeRect("content", *view, {600.0f, 1800.0f});
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        scroll->SetContent(content);
        scroll->OnValueChanged()
            .AddListener([this](Vector2 position) { changes.push_back(position); })
            .LivesAsLongAsItsSource();
        Step();
        changes.clear();
    }

    Vector2 Centre() const { return ScreenCentre(*view); }

    // Drags the finger by `pixels` vertically in steps of `step` pixels a frame, without lifting it.
    void DragBy(float pixels, float step = 10.0f)
    {
        const Vector2 start = Centre();
        Down(start);
        const float direction = pixels < 0.0f ? -1.0f : 1.0f;
        lastFinger = start;
        for (float moved = step; moved <= std::fabs(pixels) + 1e-3f; moved += step)
        {
            lastFinger = start + Vector2{0.0f, moved * direction};
            Move(lastFinger);
        }
    }
    void Lift() { Up(lastFinger); }
};

struct OverscrollCase
{
    const char* name;
    float startPosition;
    float fingerPixels; // positive: the finger moves up
    bool pastTop;
};

class OverscrollTest : public ScrollRectTest, public testing::WithParamInterface<OverscrollCase>
{
};

TEST_P(OverscrollTest, DraggedPastAnEndItReadsBeyondTheRangeAndSpringsBack)
{
    const OverscrollCase& c = GetParam();
    scroll->SetVerticalNormalizedPosition(c.startPosition);
    Step();
    changes.clear();
    const float anchoredBefore = content->AnchoredPosition().y;

    // 100 pixels (250 units) past the end: the content follows the finger less and less.
    const Vector2 start = Centre();
    Down(start);
    const float direction = c.fingerPixels > 0.0f ? 1.0f : -1.0f;
    Move(start + Vector2{0.0f, 10.0f * direction}); // the drag begins here
    Move(start + Vector2{0.0f, c.fingerPixels});
    const float position = scroll->VerticalNormalizedPosition();
    const float moved = std::fabs(content->AnchoredPosition().y - anchoredBefore);
    if (c.pastTop)
        EXPECT_GT(position, 1.0f);
    else
        EXPECT_LT(position, 0.0f);
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, std::fabs(c.fingerPixels - 10.0f * direction) / 0.4f);

    // Released, it springs back over several frames, never past the end.
    Up(start + Vector2{0.0f, c.fingerPixels});
    const float end = c.pastTop ? 1.0f : 0.0f;
    float previous = std::fabs(scroll->VerticalNormalizedPosition() - end);
    EXPECT_GT(previous, 1e-3f) << "it is back at once";
    int frames = 0;
    while (std::fabs(scroll->VerticalNormalizedPosition() - end) > 1e-4f && frames < 120)
    {
        Step();
        ++frames;
        const float distance = std::fabs(scroll->VerticalNormalizedPosition() - end);
        EXPECT_LE(distance, previous);
        EXPECT_TRUE(c.pastTop ? scroll->VerticalNormalizedPosition() >= 1.0f - 1e-4f
                              : scroll->VerticalNormalizedPosition() <= 1e-4f);
        previous = distance;
    }
    EXPECT_GT(frames, 3);
    EXPECT_LT(frames, 120);
    // Every frame that moved it reported the position, beyond the range at first.
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(c.pastTop ? changes.front().y > 1.0f : changes.front().y < 0.0f);
    EXPECT_NEAR(changes.back().y, end, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ends, OverscrollTest,
                         testing::Values(OverscrollCase{"top", 1.0f, -110.0f, true},
                                         OverscrollCase{"bottom", 0.0f, 110.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDecays)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    DragBy(60.0f);
    Lift();
    ASSERT_GT(scroll->Velocity().y, 0.0f);

    // Each frame keeps the share of the velocity the deceleration rate gives for its time.
    const float keep = std::pow(scroll->DecelerationRate(), 0.016f);
    for (int i = 0; i < 5; ++i)
    {
        const float velocity = scroll->Velocity().y;
        const float before = content->AnchoredPosition().y;
        Step();
        EXPECT_NEAR(scroll->Velocity().y, velocity * keep, velocity * 1e-3f);
        EXPECT_NEAR(content->AnchoredPosition().y - before, scroll->Velocity().y * 0.016f, 1e-2f);
    }

    // A new touch stops it.
    Down(Centre());
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    const float stopped = content->AnchoredPosition().y;
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped);
    Up(Centre());

    // Without inertia the content stops where the finger leaves it.
    scroll->SetInertia(false);
    DragBy(60.0f);
    Lift();
    const float released = content->AnchoredPosition().y;
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, released);
}

TEST_F(ScrollRectTest, NormalizedPositionAxesWheelAndReportedChanges)
{
    // 1 is the top; setting a position moves the content at once and is reported next frame.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 900.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_TRUE(changes.empty());
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);

    // The horizontal axis is off: a diagonal drag moves the content vertically only.
    const float x = content->AnchoredPosition().x;
    const Vector2 start = Centre();
    Down(start);
    Move(start + Vector2{30.0f, 30.0f});
    Move(start + Vector2{60.0f, 60.0f});
    Up(start + Vector2{60.0f, 60.0f});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, x);
    scroll->StopMovement();

    // The wheel moves by its steps times the sensitivity; turned up, toward the top.
    scroll->SetVerticalNormalizedPosition(0.25f);
    scroll->SetScrollSensitivity(20.0f);
    Queue(PlatformEvent::Scroll(Centre(), {0.0f, 1.0f}));
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f + 20.0f / 1200.0f, 1e-4f);

    // Code may raise the change itself (an animated scroll does).
    changes.clear();
    scroll->OnValueChanged().Invoke({0.0f, 0.5f});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0.5f);

    // A content no taller than the view has nothing hidden.
    content->SetSizeDelta({600.0f, 400.0f});
    scroll->SetVerticalNormalizedPosition(0.3f);
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

} // namespace
} // namespace UITests
