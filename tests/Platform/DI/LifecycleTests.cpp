/*
 * Checks when a container creates, initializes, ticks and disposes its objects, and how a child
 * container works with its parent. The fakes with hooks append to the shared events vector, and
 * the tests compare it with the expected sequence. The fixture clears the vector before each test,
 * and tests clear it again after setup steps whose entries they do not compare. Containers are
 * ended by Dispose, by leaving a scope or by dropping the pointer that holds them.
 */
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Support/ScopedSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace DI = Platform::DI;
using testing::ElementsAre;
using testing::IsEmpty;

namespace LifecycleTests
{

// At namespace scope, so it outlives the containers local to a test, whose destruction still
// appends entries.
std::vector<std::string> events;

struct IService
{
    virtual ~IService() = default;
};

// Records its hooks. `TName` tells instances of different classes apart.
template <char TName>
struct Hooked final : IService, DI::IInitializable, DI::ITickable, Platform::IDisposable
{
    using Interfaces = DI::Interfaces<IService, DI::IInitializable, DI::ITickable, Platform::IDisposable>;
    // TName is a char and is appended as one letter, so Hooked<'a'> records "make a". Recording
    // construction shows whether Start or a later Resolve made the object.
    Hooked() { events.push_back(std::string("make ") + TName); }
    void Initialize() override { events.push_back(std::string("initialize ") + TName); }
    void Tick() override { events.push_back(std::string("tick ") + TName); }
    void Dispose() override { events.push_back(std::string("dispose ") + TName); }
};

struct IDependency
{
    virtual ~IDependency() = default;
};
// Disposable only; made after its dependency, so disposed before it.
struct Dependency final : IDependency, Platform::IDisposable
{
    using Interfaces = DI::Interfaces<IDependency, Platform::IDisposable>;
    void Dispose() override { events.push_back("dispose dependency"); }
};
struct IDependent
{
    virtual ~IDependent() = default;
};
struct Dependent final : IDependent, Platform::IDisposable
{
    using Interfaces = DI::Interfaces<IDependent, Platform::IDisposable>;
    using Inject = DI::Constructor<std::shared_ptr<IDependency>>;
    // The dependency is demanded but not kept; being a constructor parameter is enough to have it
    // created first.
    explicit Dependent(std::shared_ptr<IDependency>) {}
    void Dispose() override { events.push_back("dispose dependent"); }
};
struct Failing final : IService, Platform::IDisposable
{
    using Interfaces = DI::Interfaces<IService, Platform::IDisposable>;
    // Throws so that the test can check that the container logs the failure and goes on with the
    // remaining disposals.
    void Dispose() override { throw Platform::InvalidOperationException("dispose failed"); }
};

struct IScene
{
    virtual ~IScene() = default;
};
struct SceneService final : IScene
{
    using Inject = DI::Constructor<std::shared_ptr<IService>, DI::DiContainer&>;
    // The container parameter is filled with the container that builds the object, here the child,
    // and not with its parent.
    SceneService(std::shared_ptr<IService> service, DI::DiContainer& container)
        : service(std::move(service)), container(&container)
    {
    }
    std::shared_ptr<IService> service;
    DI::DiContainer* container;
};
struct RootService final : IDependent
{
    using Inject = DI::Constructor<std::shared_ptr<IScene>>;
    // Needs an IScene, which only the child container binds in the test, so building this class in
    // the root must fail.
    explicit RootService(std::shared_ptr<IScene> scene) : scene(std::move(scene)) {}
    std::shared_ptr<IScene> scene;
};

// Ends its own container from inside a tick (a scene that ends itself).
struct Unloader final : DI::ITickable
{
    using Interfaces = DI::Interfaces<DI::ITickable>;
    void Tick() override
    {
        // Recorded before the container ends, so this entry precedes the disposals that the next
        // call causes.
        events.push_back("tick unloader");
        owner->Dispose();
    }
    // Has to be set before the first tick, since Tick uses it without a check.
    DI::DiContainer* owner = nullptr;
};

struct RecordingHandler final : Platform::ILogHandler
{
    // Ordinary messages go to the same list as exceptions, so an unexpected log line would also
    // fail the test's comparison.
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        lines.push_back(Platform::FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext*) override
    {
        lines.push_back(Platform::DescribeException(exception));
    }
    std::vector<std::string> lines;
};

} // namespace LifecycleTests

using namespace LifecycleTests;

namespace
{

class LifecycleTest : public testing::Test
{
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(LifecycleTest, HooksRunOnlyForClassesBoundToTheirContracts)
{
    {
        DI::DiContainer container;
        container.BindInterfacesTo<Hooked<'a'>>().AsSingle();
        container.Bind<IService>().WithId("plain").To<Hooked<'p'>>().AsSingle(); // a plain binding: no hooks
        container.BindInterfacesTo<Hooked<'b'>>().AsSingle();
        // Binding alone creates nothing; even AsSingle objects wait for Start or a Resolve.
        EXPECT_THAT(events, IsEmpty());

        // Start makes all the hooked objects before it initializes the first, so "make b" comes
        // ahead of "initialize a".
        container.Start();
        EXPECT_THAT(events, ElementsAre("make a", "make b", "initialize a", "initialize b"));
        // Makes the plain object exist, so that the missing "tick p" and "dispose p" below are due
        // to its binding and not to its never having been made.
        container.Resolve<IService>("plain");
        events.clear();

        container.Tick();
        container.Tick();
        EXPECT_THAT(events, ElementsAre("tick a", "tick b", "tick a", "tick b"));
        events.clear();
    }
    // Destruction ends the container: reverse order of creation, and nothing for the plain one.
    EXPECT_THAT(events, ElementsAre("dispose b", "dispose a"));
}

TEST_F(LifecycleTest, DisposalRunsInReverseOrderOfCreation)
{
    DI::DiContainer container;
    // Bound dependent first, but its dependency is created (and finished) first.
    container.BindInterfacesTo<Dependent>().AsSingle();
    container.BindInterfacesTo<Dependency>().AsSingle();
    container.BindInterfacesTo<Hooked<'x'>>().AsSingle();
    container.Start();
    // Start made only x, which has initialize and tick hooks. This call makes the other two, the
    // dependency being finished before the dependent. Creation order is therefore x, dependency,
    // dependent, and disposal runs backwards through it.
    container.Resolve<IDependent>();
    events.clear();

    container.Dispose();
    // A second Dispose must add no entries, so each object is still disposed once.
    container.Dispose();
    EXPECT_THAT(events, ElementsAre("dispose dependent", "dispose dependency", "dispose x"));
}

TEST_F(LifecycleTest, FailingDisposalIsLoggedAndTheOthersStillEnd)
{
    auto handler = std::make_shared<RecordingHandler>();
    // Placed outside the inner block so that the handler is still in effect when the container's
    // destructor logs the failure.
    Support::ScopedLogHandler logged(handler);
    {
        DI::DiContainer container;
        container.BindInterfacesTo<Hooked<'a'>>().AsSingle();
        // This class has only a disposal hook, so it needs NonLazy to be created by Start; without
        // an instance there would be nothing to fail.
        container.BindInterfacesTo<Failing>().AsSingle().NonLazy();
        container.Start();
        events.clear();
    }
    EXPECT_THAT(events, ElementsAre("dispose a"));
    EXPECT_THAT(handler->lines, ElementsAre("System.InvalidOperationException: dispose failed"));
}

TEST_F(LifecycleTest, ChildContainerResolvesFromItsParentWithItsOwnHooks)
{
    DI::DiContainer root;
    root.BindInterfacesTo<Hooked<'r'>>().AsSingle();
    root.Bind<IDependent>().To<RootService>().AsSingle();
    root.Start();
    events.clear();

    auto scene = root.CreateSubContainer();
    // The id keeps this binding from answering SceneService's request for an IService without an
    // id, which therefore goes on to the parent's single.
    scene->BindInterfacesTo<Hooked<'s'>>().WithId("scene").AsSingle();
    scene->Bind<IScene>().To<SceneService>().AsSingle();
    scene->Start();
    EXPECT_THAT(events, ElementsAre("make s", "initialize s"));

    auto service = std::static_pointer_cast<SceneService>(scene->Resolve<IScene>());
    EXPECT_EQ(service->service, root.Resolve<IService>()) << "the parent's single";
    EXPECT_EQ(service->container, scene.get());
    // Counts only the parent's service; the child's is bound under an id, and this request gives
    // none.
    EXPECT_EQ(scene->ResolveAll<IService>().size(), 1u);
    // A parent's binding is built in the parent, where the scene's bindings do not exist.
    EXPECT_THROW(scene->Resolve<IDependent>(), DI::InjectionException);

    events.clear();
    scene->Tick();
    EXPECT_THAT(events, ElementsAre("tick s"));
    // Ending the child disposes s but not r, so the root can still tick afterwards.
    scene.reset();
    EXPECT_THAT(events, ElementsAre("tick s", "dispose s"));
    root.Tick();
    EXPECT_THAT(events, ElementsAre("tick s", "dispose s", "tick r"));
}

TEST_F(LifecycleTest, ChildBindingShadowsTheParentsAndResolveAllListsParentsFirst)
{
    DI::DiContainer root;
    root.Bind<IService>().To<Hooked<'r'>>().AsSingle();
    auto scene = root.CreateSubContainer();
    scene->Bind<IService>().To<Hooked<'s'>>().AsSingle();

    EXPECT_NE(scene->Resolve<IService>(), root.Resolve<IService>());
    // With an unnamed binding in each container the list has two entries, r at index 0 and s at
    // index 1, while a single Resolve on the child gives s.
    auto all = scene->ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], root.Resolve<IService>());
    EXPECT_EQ(all[1], scene->Resolve<IService>());
}

TEST_F(LifecycleTest, TickThatEndsItsOwnContainerStopsTheTick)
{
    DI::DiContainer root;
    auto scene = root.CreateSubContainer();
    // The test keeps its own pointer, so the object stays alive while its Tick disposes the
    // container that holds it.
    auto unloader = std::make_shared<Unloader>();
    unloader->owner = scene.get();
    scene->BindInterfacesTo<Unloader>().FromInstance(unloader);
    scene->BindInterfacesTo<Hooked<'z'>>().AsSingle();
    scene->Start();
    events.clear();

    // z is bound after the unloader and would tick second. Its disposal happens inside the
    // unloader's tick, and the loop must then stop, so no "tick z" appears.
    scene->Tick();
    EXPECT_TRUE(scene->Disposed());
    EXPECT_THAT(events, ElementsAre("tick unloader", "dispose z"));
    // Ticking a disposed container does nothing, so the list stays as it was.
    scene->Tick();
    EXPECT_THAT(events, ElementsAre("tick unloader", "dispose z"));
}

} // namespace
