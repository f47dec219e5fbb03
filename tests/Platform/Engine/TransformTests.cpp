/*
 * Checks how a transform hierarchy orders its children, keeps or recomputes placement when a child
 * changes parent, and converts between Euler angles and quaternions. The tests run on the engine
 * loop fixture, whose scenes hold the objects they create. Within the first two tests the steps
 * build on each other, so moving or removing one changes what later expectations should be.
 */
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Platform::Engine;

namespace
{

using TransformTest = Support::EngineLoopTest;

// Compares each axis by absolute difference. Angles get no wrap-around, so 359.99 does not match
// 0.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Names are joined without a separator, so one-letter names make a character's position in the
// string equal its sibling index.
std::string ChildNames(const Transform& parent)
{
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names += parent.GetChild(i).GetGameObject().Name();
    return names;
}

TEST_F(TransformTest, SiblingOrderSetGetFirstLastAndPastTheEnd)
{
    Transform& parent = GameObject::Create("parent").GetTransform();
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, &parent);
    EXPECT_EQ(ChildNames(parent), "abcd");

    struct Case
    {
        // Name of the child to move, looked up afresh for each row because the indices shift.
        const char* move;
        int index;
        const char* order;
    };
    // Each row starts from the order the previous one left.
    const Case cases[] = {
        {"a", 2, "bcad"},  // forwards
        {"d", 0, "dbca"},  // backwards
        {"b", 99, "dcab"}, // past the end: last
        {"c", -5, "cdab"}, // before the start: first
        {"d", 1, "cdab"},  // where it is already
    };
    for (const auto& row : cases)
    {
        Transform* moved = nullptr;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        {
            if (parent.GetChild(i).GetGameObject().Name() == row.move)
                moved = &parent.GetChild(i);
        }
        // Stops the test before a null pointer is dereferenced when no child has the row's name.
        ASSERT_NE(moved, nullptr);
        // The index is the final position: moving a to 2 in abcd gives bcad, with a third.
        moved->SetSiblingIndex(row.index);
        EXPECT_EQ(ChildNames(parent), row.order) << row.move << " to " << row.index;
        EXPECT_EQ(moved->GetSiblingIndex(), static_cast<int>(std::string(row.order).find(row.move)));
    }
    parent.GetChild(3).SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), "bcda");
    parent.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), "cdab");
    EXPECT_THROW(parent.GetChild(4), Platform::ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement)
{
    Transform& from = GameObject::Create("from").GetTransform();
    from.SetLocalPosition({10, 0, 0});
    Transform& to = GameObject::Create("to").GetTransform();
    to.SetLocalPosition({0, 5, 0});
    to.SetLocalScale({2, 2, 2});
    to.SetLocalRotation(Quaternion::Euler(0, 0, 90));

    Transform& child = GameObject::Create("child", &from).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {11, 0, 0});

    child.SetParent(&to, true);
    ExpectNear(child.Position(), {11, 0, 0});
    ExpectNear(child.LossyScale(), {1, 1, 1});
    ExpectNear(child.Rotation().EulerAngles(), {0, 0, 0});
    // The offset from the new parent is (11, -5, 0); undoing the 90 degree turn gives (-5, -11,
    // 0), and halving for the scale of 2 gives this.
    ExpectNear(child.LocalPosition(), {-2.5f, -5.5f, 0});

    child.SetParent(&from, false);
    ExpectNear(child.LocalPosition(), {-2.5f, -5.5f, 0});
    // Local values now stay, so the world position moves: 10 - 2.5 = 7.5.
    ExpectNear(child.Position(), {7.5f, -5.5f, 0});
    EXPECT_EQ(child.Parent(), &from);
    EXPECT_EQ(&child.Root(), &from);
    EXPECT_TRUE(child.IsChildOf(from));
    EXPECT_FALSE(child.IsChildOf(to));

    // Without a second argument the world placement is kept; keeping the local one would give x =
    // -2.5.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(child.Position(), {7.5f, -5.5f, 0});
    EXPECT_EQ(&child.GetGameObject().GetScene(), &loop.Scenes().RootScene());

    child.SetParent(&from);
    // The child sits under this transform, so either call would close a loop in the hierarchy.
    EXPECT_THROW(from.SetParent(&child), Platform::ArgumentException);
    EXPECT_THROW(from.SetParent(&from), Platform::ArgumentException);
}

TEST_F(TransformTest, EulerAnglesRoundTripInTheEnginesOrder)
{
    // Angles are written within 0 to 360, as 350 rather than -10, because the round trip is
    // compared number by number.
    const Vector3 cases[] = {{0, 0, 30}, {10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {90, 0, 0}};
    for (const auto& angles : cases)
    {
        Quaternion q = Quaternion::Euler(angles);
        // Degrees; near x = 90 the arcsine gives up some precision.
        ExpectNear(q.EulerAngles(), angles, 0.05f);
        // z is applied first, then x, then y.
        Quaternion composed = Quaternion::Euler(0, angles.y, 0) * Quaternion::Euler(angles.x, 0, 0) *
                              Quaternion::Euler(0, 0, angles.z);
        EXPECT_NEAR(Quaternion::Angle(q, composed), 0.0f, 1e-2f);
    }
    // Pins the turning direction: a positive z angle carries x onto y.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

} // namespace
