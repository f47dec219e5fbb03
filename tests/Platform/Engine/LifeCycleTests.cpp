/*
 * Tests the order in which engine hooks run as objects are created, activated, disabled and
 * destroyed. Recorder components append "label.Hook" entries to one shared log, and a test drives
 * frames, then takes the log as a single string and compares it. Taking the log also empties it,
 * so each expectation covers just what happened since the previous take. Because the strings are
 * compared whole, an extra, missing or reordered hook fails the test. One last test runs with no
 * engine at all.
 */
#include "HookRecorder.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/Waits.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
using EngineTests::HookLog;
using EngineTests::HookRecorder;

namespace
{

// The handle is taken by value, so the suspended coroutine keeps its own copy. The counter is a
// raw pointer and must outlive the task. When the owner is destroyed its token cancels the delay,
// and the increment after the await is not reached.
Platform::Task<> CountAfterDelay(Ref<HookRecorder> owner, int* counter)
{
    co_await Platform::Delay(1000, owner->DestroyCancellationToken());
    ++*counter;
}

class LifeCycleTest : public Support::EngineLoopTest
{
protected:
    // Every recorder made by one test shares this log, which is what makes the order between
    // different objects visible.
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();

    // The activity is set before the component is added: adding to an active object runs Awake and
    // OnEnable at once, so a later SetActive(false) would be too late to hold them back. The
    // returned reference dangles once the object is destroyed.
    HookRecorder& Make(const std::string& label, bool active = true, Transform* parent = nullptr)
    {
        GameObject& object = GameObject::Create(label, parent);
        object.SetActive(active);
        return object.AddComponent<HookRecorder>(log, label);
    }
};

TEST_F(LifeCycleTest, ObjectCreatedActiveRunsEveryHookOnceInOrder)
{
    HookRecorder& a = Make("a");
    // LateUpdate is recorded on request, which is why the other tests' expected strings have no
    // such entry.
    a.recordLateUpdate = true;
    EXPECT_EQ(log->Take(), "a.Awake a.OnEnable");
    Step();
    EXPECT_EQ(log->Take(), "a.Start a.Update a.LateUpdate");
    Step();
    EXPECT_EQ(log->Take(), "a.Update a.LateUpdate");

    Object::Destroy(a.GetGameObject());
    EXPECT_EQ(log->Take(), "") << "a destroy waits for the end of the frame";
    Step();
    EXPECT_EQ(log->Take(), "a.Update a.LateUpdate a.OnDisable a.OnDestroy");
    Step();
    EXPECT_EQ(log->Take(), "");
}

TEST_F(LifeCycleTest, ObjectCreatedInactiveWaitsForItsFirstActivation)
{
    HookRecorder& b = Make("b", false);
    Frames(3);
    EXPECT_EQ(log->Take(), "");

    b.GetGameObject().SetActive(true);
    // Both hooks run inside SetActive itself, before any frame; Start waits for the next Step.
    EXPECT_EQ(log->Take(), "b.Awake b.OnEnable");
    Step();
    EXPECT_EQ(log->Take(), "b.Start b.Update");

    // Later activity changes run only the enable hooks: Awake and Start happen once.
    b.GetGameObject().SetActive(false);
    // This frame passes while the object is inactive, so it adds no Update to the log.
    Step();
    b.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(log->Take(), "b.OnDisable b.OnEnable b.Update");
}

TEST_F(LifeCycleTest, ChildUnderAnInactiveParentWakesWithTheParentAfterIt)
{
    HookRecorder& parent = Make("parent", false);
    HookRecorder& child = Make("child", true, &parent.GetTransform());
    EXPECT_TRUE(child.GetGameObject().ActiveSelf());
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());

    // Turning the child off and on under an inactive parent changes nothing that hooks see.
    child.GetGameObject().SetActive(false);
    child.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(log->Take(), "");

    parent.GetGameObject().SetActive(true);
    // Activation finishes one object, Awake then OnEnable, before moving to its child. The frame
    // works the other way: every Start comes before the first Update.
    EXPECT_EQ(log->Take(), "parent.Awake parent.OnEnable child.Awake child.OnEnable");
    Step();
    EXPECT_EQ(log->Take(), "parent.Start child.Start parent.Update child.Update");
    parent.GetGameObject().SetActive(false);
    EXPECT_EQ(log->Take(), "parent.OnDisable child.OnDisable");
}

TEST_F(LifeCycleTest, DisabledBehaviourIsAwakeButNotStartedUntilEnabled)
{
    GameObject& object = GameObject::Create("c");
    // The object is inactive while the component is added, so the component can be disabled before
    // OnEnable would have run.
    object.SetActive(false);
    HookRecorder& c = object.AddComponent<HookRecorder>(log, "c");
    c.SetEnabled(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(log->Take(), "c.Awake");
    EXPECT_FALSE(c.IsActiveAndEnabled());

    c.SetEnabled(true);
    EXPECT_TRUE(c.IsActiveAndEnabled());
    Step();
    EXPECT_EQ(log->Take(), "c.OnEnable c.Start c.Update");
}

TEST_F(LifeCycleTest, DestroyOfStartedUnstartedAndNeverActiveObjects)
{
    HookRecorder& started = Make("started");
    Step();
    // Made after the Step, so it has had Awake and OnEnable but no Start when the destroys are
    // requested.
    HookRecorder& unstarted = Make("unstarted");
    HookRecorder& neverActive = Make("never", false);
    log->Take();

    Object::Destroy(started.GetGameObject());
    Object::Destroy(unstarted.GetGameObject());
    Object::Destroy(neverActive.GetGameObject());
    Step();
    // The unstarted one is started in this frame's start pass, as it was made before the frame.
    EXPECT_EQ(log->Take(),
              "unstarted.Start started.Update unstarted.Update started.OnDisable started.OnDestroy "
              "unstarted.OnDisable unstarted.OnDestroy");

    HookRecorder& late = Make("late");
    Object::DestroyImmediate(late.GetGameObject());
    // Destroyed before its first frame: no Start, no Update; a never-active one hears nothing.
    EXPECT_EQ(log->Take(), "late.Awake late.OnEnable late.OnDisable late.OnDestroy");
}

TEST_F(LifeCycleTest, DestroyDuringAnotherObjectsUpdate)
{
    HookRecorder& a = Make("a");
    HookRecorder& deferred = Make("deferred");
    HookRecorder& immediate = Make("immediate");
    // Handles are taken while the objects live, since the plain references can't be used to ask
    // whether they are gone.
    Ref<GameObject> deferredRef(deferred.GetGameObject());
    Ref<GameObject> immediateRef(immediate.GetGameObject());
    Step();
    log->Take();

    a.onUpdate = [&]
    {
        Object::Destroy(deferred.GetGameObject());
        Object::DestroyImmediate(immediate.GetGameObject());
        // Without this reset the second Step would run the callback again, through references to
        // objects already destroyed.
        a.onUpdate = nullptr;
    };
    Step();
    // The immediate one is gone before its Update; the deferred one still updates this frame.
    EXPECT_EQ(log->Take(),
              "a.Update immediate.OnDisable immediate.OnDestroy deferred.Update deferred.OnDisable "
              "deferred.OnDestroy");
    EXPECT_FALSE(immediateRef);
    EXPECT_FALSE(deferredRef);
    Step();
    EXPECT_EQ(log->Take(), "a.Update");
}

TEST_F(LifeCycleTest, ObjectCreatedDuringAFrameStartsOnTheNextFrameBeforeItsUpdate)
{
    HookRecorder& a = Make("a");
    Step();
    log->Take();
    a.onUpdate = [&]
    {
        // Awake and OnEnable run inside this call, in the middle of the update pass, but the new
        // object gets neither Start nor Update in this frame.
        Make("made");
        a.onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(log->Take(), "a.Update made.Awake made.OnEnable");
    Step();
    EXPECT_EQ(log->Take(), "made.Start a.Update made.Update");
}

TEST_F(LifeCycleTest, ObjectDestroyingItselfInsideItsOwnHooks)
{
    // Under the sanitizers this shows that no hook runs on freed memory.
    HookRecorder& self = Make("self");
    self.onUpdate = [&] { Object::DestroyImmediate(self.GetGameObject()); };
    // Made inactive so that the callback can be set before Awake runs. Destroyed inside Awake, the
    // object was never enabled, so the log shows OnDestroy without OnEnable or OnDisable.
    HookRecorder& awake = Make("awake", false);
    awake.onAwake = [&] { Object::DestroyImmediate(awake.GetGameObject()); };
    awake.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(log->Take(), "self.Awake self.OnEnable awake.Awake awake.OnDestroy self.Start self.Update "
                           "self.OnDisable self.OnDestroy");
}

TEST_F(LifeCycleTest, HandlesReadAsGoneAndPendingWorkOfTheObjectDoesNotRun)
{
    HookRecorder& view = Make("view");
    Ref<GameObject> object(view.GetGameObject());
    Ref<HookRecorder> component(view);
    Ref<Platform::Engine::Behaviour> asBase(component);
    int posted = 0;
    int afterDelay = 0;

    // The callback holds its own handle and tests it when it runs, which is after the destroy
    // below.
    Platform::FrameDriver::Post(
        [component, &posted]
        {
            if (component)
                ++posted;
        });
    auto wait = CountAfterDelay(component, &afterDelay);

    Object::DestroyImmediate(view.GetGameObject());
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(wait.IsCanceled()) << "the destroy token ends the object's waits";
    // The cancellation was already visible before any frame; these frames give the posted callback
    // and the delay their chance to run.
    Frames(100);
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(afterDelay, 0);
}

TEST_F(LifeCycleTest, FailingHookIsLoggedAndTheFrameGoesOn)
{
    // Must exist before the frame in which the hook throws, so that the logged exception is
    // captured.
    Support::LogCapture capture;
    HookRecorder& failing = Make("failing");
    failing.onUpdate = [] { throw Platform::InvalidOperationException("broken view"); };
    Make("next");
    Step();
    EXPECT_EQ(log->Take(), "failing.Awake failing.OnEnable next.Awake next.OnEnable failing.Start next.Start "
                           "failing.Update next.Update");
    auto lines = capture.Lines();
    // An assertion that stops the test here, because the next lines index the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Exception);
    EXPECT_NE(lines[0].text.find("broken view"), std::string::npos);
}

// A component without hooks of its own: it adds nothing to the log, yet is found by lookups for
// its base type.
class Marker final : public Platform::Engine::Behaviour
{
};

TEST_F(LifeCycleTest, ComponentsAloneAndTheirLookups)
{
    GameObject& object = GameObject::Create("holder");
    HookRecorder& first = object.AddComponent<HookRecorder>(log, "first");
    Marker& marker = object.GetOrAddComponent<Marker>();
    EXPECT_EQ(&object.GetOrAddComponent<Marker>(), &marker);
    // The two are the recorder and the marker; the transform is not a Behaviour. ComponentCount
    // does include the transform, so it still gives 2 after the marker is gone and 1 after the
    // recorder is too.
    EXPECT_EQ(object.GetComponents<Platform::Engine::Behaviour>().size(), 2u);
    Object::DestroyImmediate(marker);
    EXPECT_EQ(object.GetComponent<Platform::Engine::Behaviour>(), &first);
    EXPECT_EQ(first.GetComponent<Transform>(), &object.GetTransform());
    EXPECT_EQ(object.ComponentCount(), 2u);
    log->Take();

    Object::DestroyImmediate(first);
    EXPECT_EQ(log->Take(), "first.OnDisable first.OnDestroy");
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(object.ComponentCount(), 1u);
    // The transform can't be removed on its own, unlike the two components destroyed above.
    EXPECT_THROW(Object::DestroyImmediate(object.GetTransform()), Platform::InvalidOperationException);
    EXPECT_THROW(object.SetLayer(32), Platform::ArgumentOutOfRangeException);
}

// Uses no fixture, so no engine has been started when these calls are made.
TEST(EngineObjectsTest, NeedARunningEngine)
{
    EXPECT_THROW(GameObject::Create("nowhere"), Platform::InvalidOperationException);
    EXPECT_THROW(Application::FocusChanged(), Platform::InvalidOperationException);
}

} // namespace
