/*
 * Checks the scene manager on a test loop: loading and unloading by name, a start-up scene giving
 * way to the root scene, and finding objects by name or tag. Parts write to a shared HookLog as
 * they are set up and torn down, so one string comparison proves the order of container, objects
 * and events. LoadSceneAsync and UnloadSceneAsync queue work that the next Step() carries out,
 * while requests that cannot be met fail at once. Take() hands over the log and empties it, so a
 * later check sees just what came after.
 */
#include "HookRecorder.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
namespace DI = Platform::DI;
using EngineTests::HookLog;
using EngineTests::HookRecorder;

namespace
{

// A service of the root context that scene services use.
class Clock final
{
public:
    // The number shows up in the log as service.Initialize:42, which proves that a scene service
    // was given the root container's Clock.
    int Now() const { return 42; }
};

// A scene service with the container's start and end hooks.
class ChallengesService final : public DI::IInitializable, public Platform::IDisposable
{
public:
    using Interfaces = DI::Interfaces<DI::IInitializable, Platform::IDisposable>;
    using Inject = DI::Constructor<std::shared_ptr<Clock>, std::shared_ptr<HookLog>>;
    ChallengesService(std::shared_ptr<Clock> clock, std::shared_ptr<HookLog> log)
        : _clock(std::move(clock)), _log(std::move(log))
    {
    }

    // Uses the injected clock, so it also shows that the constructor arguments are there when the
    // container starts.
    void Initialize() override { _log->Add("service.Initialize:" + std::to_string(_clock->Now())); }
    // Logged when the scene's container is disposed, which places that step among the view's own
    // hooks on unload.
    void Dispose() override { _log->Add("service.Dispose"); }

private:
    std::shared_ptr<Clock> _clock;
    std::shared_ptr<HookLog> _log;
};

// A scene object's view, injected from the scene's container.
class ChallengesView final : public HookRecorder
{
public:
    // The base is initialised first and is handed log as an lvalue, so the move into _log
    // afterwards cannot empty what the base received.
    ChallengesView(std::shared_ptr<HookLog> log) : HookRecorder(log, "view"), _log(std::move(log)) {}
    // Run by the container through InjectMethod after the object is built and before Awake. Asking
    // for the concrete ChallengesService works because the scene binds the class itself as well as
    // its interfaces.
    void Construct(std::shared_ptr<ChallengesService> service)
    {
        _service = std::move(service);
        _log->Add("view.Construct");
    }
    using InjectMethod = DI::Method<&ChallengesView::Construct>;

private:
    std::shared_ptr<HookLog> _log;
    std::shared_ptr<ChallengesService> _service;
};

// Gives each test a root container with Clock and HookLog, and a loop whose scene manager knows
// the Challenges scene. Scene containers get the root one as parent, which is how scene services
// reach both.
class SceneTest : public testing::Test
{
protected:
    // The root container is bound and started before the scene manager gets it, so a scene loaded
    // later finds its parent ready. The two subscriptions are tied to their source because the
    // fixture keeps no handle to them.
    SceneTest()
    {
        root.Bind<Clock>().AsSingle();
        root.Bind<HookLog>().FromInstance(log);
        root.Start();
        loop.Scenes().SetRootContainer(&root);
        loop.Scenes().RegisterScene("Challenges", ChallengesSetup());
        loop.Scenes()
            .SceneLoaded()
            .Subscribe([this](const std::string& name) { log->Add("loaded:" + name); })
            .LivesAsLongAsItsSource();
        loop.Scenes()
            .SceneUnloaded()
            .Subscribe([this](const std::string& name) { log->Add("unloaded:" + name); })
            .LivesAsLongAsItsSource();
    }

    // The first function fills the scene's container and the second builds its objects. Both
    // capture this and run during a later Step(), so the fixture must outlive the load.
    SceneSetup ChallengesSetup()
    {
        return SceneSetup{[this](DI::DiContainer& container)
                          {
                              log->Add("install");
                              // Binding the interfaces lets the container find the start and end
                              // hooks; binding the class itself lets ChallengesView ask for it by
                              // type.
                              container.BindInterfacesAndSelfTo<ChallengesService>().AsSingle();
                          },
                          [this](Scene& scene, DI::DiContainer&)
                          {
                              log->Add("build:" + scene.Name());
                              GameObject& object = GameObject::Create("ChallengesRoot");
                              object.AddComponent<ChallengesView>(log);
                          }};
    }

    void Step() { loop.Step(); }

    // Members are destroyed in reverse order: the loop goes first, while the root container it
    // points to and the log that its objects write to still exist.
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
    DI::DiContainer root;
    Support::EngineLoop loop;
};

TEST_F(SceneTest, LoadSetsUpTheSceneInOrderOnTheNextFrame)
{
    // Asking for a load does no work yet: the task is open, the scene is not loaded and the log is
    // empty until the next frame.
    auto loading = loop.Scenes().LoadSceneAsync("Challenges");
    EXPECT_FALSE(loading.IsCompleted());
    EXPECT_FALSE(loop.Scenes().IsLoaded("Challenges"));
    EXPECT_EQ(log->Take(), "");

    Step();
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    EXPECT_TRUE(loop.Scenes().IsLoaded("Challenges"));
    // The objects are built before the container starts, yet their Awake waits until they are
    // injected and the services are initialised. SceneLoaded comes after OnEnable but before the
    // first Start and Update, all within one frame.
    EXPECT_EQ(log->Take(), "install build:Challenges view.Construct service.Initialize:42 view.Awake "
                           "view.OnEnable loaded:Challenges view.Start view.Update");

    Scene* scene = loop.Scenes().GetSceneByName("Challenges");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->BuildIndex(), 1);
    ASSERT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->Name(), "ChallengesRoot");
    ASSERT_NE(scene->Container(), nullptr);
    EXPECT_EQ(scene->Container()->Parent(), &root);
    // The scene's container has no binding for Clock and falls back to its parent, so both give
    // the same single instance.
    EXPECT_EQ(scene->Container()->Resolve<Clock>(), root.Resolve<Clock>());
    // The two are the root scene and Challenges.
    EXPECT_EQ(loop.Scenes().LoadedScenes().size(), 2u);

    // The fault is there without a Step(), since the request is turned down when made.
    auto again = loop.Scenes().LoadSceneAsync("Challenges");
    EXPECT_TRUE(again.IsFaulted()) << "a loaded scene is not loaded twice";
}

TEST_F(SceneTest, UnloadDestroysTheObjectsThenTheContainer)
{
    auto loading = loop.Scenes().LoadSceneAsync("Challenges");
    Step();
    GameObject& survivor = GameObject::Create("Survivor");
    // Moves the object out of the scene it was created in, so unloading cannot take it along.
    Object::DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef(survivor);
    Ref<GameObject> sceneObject(loop.Scenes().GetSceneByName("Challenges")->GetRootGameObjects()[0]);
    // Throws away the entries of the load, so that the check below sees the unload alone.
    log->Take();

    auto unloading = loop.Scenes().UnloadSceneAsync("Challenges");
    EXPECT_FALSE(unloading.IsCompleted());
    Step();
    ASSERT_TRUE(unloading.IsCompletedSuccessfully());
    // The view's hooks run before service.Dispose, so a view can still use its services in
    // OnDestroy. The event comes last, when both are gone.
    EXPECT_EQ(log->Take(), "view.OnDisable view.OnDestroy service.Dispose unloaded:Challenges");
    EXPECT_FALSE(loop.Scenes().IsLoaded("Challenges"));
    EXPECT_EQ(loop.Scenes().GetSceneByName("Challenges"), nullptr);
    // The Ref reads as empty once its object is destroyed, while the one to the survivor still
    // holds.
    EXPECT_FALSE(sceneObject);
    EXPECT_TRUE(survivorRef);
    EXPECT_EQ(survivor.GetScene().Name(), SceneManager::DontDestroyOnLoadSceneName);

    // It loads again, with a fresh container.
    auto reloading = loop.Scenes().LoadSceneAsync("Challenges");
    Step();
    EXPECT_TRUE(reloading.IsCompletedSuccessfully());
}

// Runs bad names through load and unload. The tasks are faulted without a Step(), so the check is
// made at the call and no exception leaves it.
TEST_F(SceneTest, NamesThatCannotBeLoadedOrUnloadedFailTheTask)
{
    struct Case
    {
        const char* name;
        bool load;
    };
    const Case cases[] = {
        {"Nowhere", true},     // not in the build
        {"Root", true},        // the root scene is the engine's own
        {"Voting", true},      // in the build, but nothing registered it
        {"Challenges", false}, // not loaded
        {"Root", false},       // never unloaded
        {"Nowhere", false},
    };
    for (const auto& row : cases)
    {
        auto task =
            row.load ? loop.Scenes().LoadSceneAsync(row.name) : loop.Scenes().UnloadSceneAsync(row.name);
        EXPECT_TRUE(task.IsFaulted()) << (row.load ? "load " : "unload ") << row.name;
    }
    // RegisterScene has no task to carry a failure, so it throws. Root belongs to the engine and
    // Elsewhere is not a scene of the build.
    EXPECT_THROW(loop.Scenes().RegisterScene("Root", {}), Platform::ArgumentException);
    EXPECT_THROW(loop.Scenes().RegisterScene("Elsewhere", {}), Platform::ArgumentException);
    EXPECT_EQ(SceneManager::BuildIndexOf("TutorialScene"), 6);
    EXPECT_EQ(SceneManager::BuildScenes().size(), 7u);
}

// An exception from the build step must end in the task, not in Step(), and must leave no scene
// behind that can be found by name.
TEST_F(SceneTest, FailingSetupDropsTheHalfMadeScene)
{
    // The empty first function means that nothing is bound for this scene. The view's missing
    // service does not matter, as the throw comes before injection.
    loop.Scenes().RegisterScene("DressUp",
                                SceneSetup{{},
                                           [](Scene&, DI::DiContainer&)
                                           {
                                               GameObject::Create("half").AddComponent<ChallengesView>(
                                                   std::make_shared<HookLog>());
                                               throw Platform::InvalidOperationException("no dress");
                                           }});
    auto loading = loop.Scenes().LoadSceneAsync("DressUp");
    Step();
    ASSERT_TRUE(loading.IsFaulted());
    // Result() throws the setup's own exception type again, so the cause is not lost.
    EXPECT_THROW(loading.Result(), Platform::InvalidOperationException);
    EXPECT_FALSE(loop.Scenes().IsLoaded("DressUp"));
    EXPECT_EQ(loop.Scenes().GetSceneByName("DressUp"), nullptr);
}

} // namespace

// Follows a start-up scene that stays up while the root load is held back, then is replaced in the
// frame after activation is allowed.
TEST_F(SceneTest, StartUpSceneIsReplacedWhenTheHeldRootLoadActivates)
{
    int rootSetups = 0;
    loop.Scenes().SetRootSceneSetup(
        [&]
        {
            ++rootSetups;
            GameObject::Create("RootObject");
        });
    // Takes effect at once: the checks below find the scene active and its object built without a
    // Step().
    loop.Scenes().StartInStartUpScene(
        "StartUp", SceneSetup{{}, [](Scene&, DI::DiContainer&) { GameObject::Create("Bar"); }});
    Scene* startUp = loop.Scenes().StartUpScene();
    ASSERT_NE(startUp, nullptr);
    EXPECT_EQ(&loop.Scenes().ActiveScene(), startUp);
    EXPECT_EQ(startUp->RootCount(), 1u);

    AsyncOperation operation = loop.Scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    // Set before the first frame runs, so the load has no chance to activate by itself.
    operation.SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation.Progress(), 0.0f);
    // Several frames show that the load stays at 0.9 for as long as it is held, with the root
    // setup not run and the start-up scene still there.
    loop.Frames(5);
    EXPECT_FLOAT_EQ(operation.Progress(), 0.9f) << "a held load waits at 0.9";
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(rootSetups, 0);
    EXPECT_NE(loop.Scenes().StartUpScene(), nullptr);

    operation.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Completion().IsCompletedSuccessfully());
    // The setup runs once, at activation, and not when the load was requested or while it waited.
    EXPECT_EQ(rootSetups, 1);
    EXPECT_EQ(loop.Scenes().StartUpScene(), nullptr);
    EXPECT_EQ(loop.Scenes().GetSceneByName("StartUp"), nullptr);
    EXPECT_EQ(&loop.Scenes().ActiveScene(), &loop.Scenes().RootScene());
    ASSERT_EQ(loop.Scenes().RootScene().RootCount(), 1u);
    EXPECT_EQ(loop.Scenes().RootScene().GetRootGameObjects()[0]->Name(), "RootObject");

    // Loading by index throws straight away, unlike loading by name, which returns a faulted task.
    EXPECT_THROW(loop.Scenes().LoadSceneAsync(0, LoadSceneMode::Single), Platform::InvalidOperationException)
        << "the root scene is shown already";
    EXPECT_THROW(loop.Scenes().StartInStartUpScene("Again", {}), Platform::InvalidOperationException);
}

// Index loading serves one case: replacing a start-up scene by scene 0 in Single mode. Index 1 and
// Additive mode are argument errors, while a wrong moment is an invalid operation.
TEST_F(SceneTest, OnlyTheRootSceneLoadsByIndex)
{
    EXPECT_THROW(loop.Scenes().LoadSceneAsync(0, LoadSceneMode::Single), Platform::InvalidOperationException)
        << "without a start-up scene the root scene shows from the start";
    // An empty setup is accepted, so a start-up scene needs neither bindings nor objects.
    loop.Scenes().StartInStartUpScene("StartUp", {});
    EXPECT_THROW(loop.Scenes().LoadSceneAsync(1, LoadSceneMode::Single), Platform::ArgumentException);
    EXPECT_THROW(loop.Scenes().LoadSceneAsync(0, LoadSceneMode::Additive), Platform::ArgumentException);
    EXPECT_THROW(loop.Scenes().StartInStartUpScene("Root", {}), Platform::InvalidOperationException);
}

TEST_F(SceneTest, ObjectsAreFoundByNameAlsoWhenKeptAcrossSceneLoads)
{
    GameObject& holder = GameObject::Create("Holder");
    GameObject& target = GameObject::Create("Target", &holder.GetTransform());
    GameObject& kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);

    EXPECT_EQ(GameObject::Find("Target"), &target) << "children are searched";
    EXPECT_EQ(GameObject::Find("Kept"), &kept) << "an object kept across scene loads is found";
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
    // Target itself was not switched off; it is inactive through its parent, and that is enough to
    // hide it from Find.
    holder.SetActive(false);
    EXPECT_EQ(GameObject::Find("Target"), nullptr) << "inactive objects are not found";
}

// Camera::Main() is looked up by the MainCamera tag, so it is null while no object carries it. The
// camera sits under a holder so that deactivating or destroying the parent can be tested too.
TEST_F(SceneTest, TaggedObjectsAndTheMainCamera)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& holder = GameObject::Create("Holder");
    GameObject& cameraObject = GameObject::Create("Camera", &holder.GetTransform());
    Camera& camera = cameraObject.AddComponent<Camera>();
    EXPECT_EQ(cameraObject.Tag(), "Untagged");
    cameraObject.SetTag("MainCamera");
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), &cameraObject);
    EXPECT_EQ(Camera::Main(), &camera);

    // The canvas is not a child of holder, so it outlives the camera it refers to.
    GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetWorldCamera(Camera::Main());
    EXPECT_EQ(canvas.WorldCamera(), &camera);

    holder.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr) << "inactive objects are not found";
    // Destroys the camera along with its parent at once, with no frame in between, so the canvas
    // must notice without a Step().
    Object::DestroyImmediate(holder);
    EXPECT_EQ(canvas.WorldCamera(), nullptr) << "a destroyed camera reads as gone";
}
