#pragma once

#include "Platform/DI/Forward.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Engine
{

namespace Detail
{
struct EngineAnchor;
class TemplateAccess;
} // namespace Detail

// One scene of the build: its name and index.
struct SceneBuildEntry
{
    const char* name;
    int buildIndex;
};

// What makes an additive scene: its installer, which binds the scene's services into the scene's
// child container, and its builder, which makes the scene's objects (new root objects go into the
// scene while it runs). Either may be empty.
struct SceneSetup
{
    std::function<void(DI::DiContainer& container)> install;
    std::function<void(Scene& scene, DI::DiContainer& container)> build;
};

// How a scene load treats the scenes shown before (values as the engine numbers them).
enum class LoadSceneMode
{
    Single = 0,   // the new scene replaces what was shown
    Additive = 1, // the new scene joins what is shown
};

// The scenes: the root scene "Root" (build index 0), never unloaded; the additive scenes of the
// build, loaded and unloaded by name; and the engine's scene of objects that survive scene
// changes. Owned by the engine; main thread only.
//
// The root scene is loaded when the engine starts, unless the run starts in a start-up scene
// (`StartInStartUpScene`, from the host's start hook): that scene is shown first, and a
// single-mode load of the root scene (`LoadSceneAsync(0, LoadSceneMode::Single)`) replaces it.
// Such a load is ready on the next frame (progress 0.9); while its activation is held it stays
// there; on the first frame after activation is allowed, the start-up scene's objects are
// destroyed, the root scene becomes active, the root scene's setup (`SetRootSceneSetup`) runs,
// and the operation is done.
//
// Loading an additive scene takes one frame. On that frame, in this order: a child container of
// the root container is made and the scene's installer runs on it; the builder makes the
// objects; every component is injected from the scene's container; the container starts (its
// initializables run); the scene's objects become active (their Awake and OnEnable run; Start
// follows in the same frame's update phase); the scene counts as loaded and `SceneLoaded` gives
// its name; the task completes. If a step throws, what was made is dropped and the task fails
// with that error.
//
// Unloading takes one frame as well: the scene's objects are destroyed (OnDisable, then
// OnDestroy), then its container is disposed and destroyed, then `SceneUnloaded` gives its name
// and the task completes. Loading a name that is not an additive scene of the build, or has no
// registered setup, or is loaded or loading, fails the task; so does unloading a scene that is
// not loaded.
class SceneManager
{
public:
    static constexpr const char* RootSceneName = "Root";
    static constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";

    explicit SceneManager(std::weak_ptr<Detail::EngineAnchor> engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scenes of the build in index order: Root 0, Challenges 1, DressUp 2, Voting 3,
    // Profile 4, StarPass 5, TutorialScene 6.
    static std::span<const SceneBuildEntry> BuildScenes();
    // The build index of a scene name, or -1.
    static int BuildIndexOf(std::string_view name);

    // Registers (or replaces) the setup of an additive scene of the build; ArgumentException for
    // any other name (the root scene included).
    void RegisterScene(std::string_view name, SceneSetup setup);

    Task<> LoadSceneAsync(std::string name);
    // A load by build index. Only the root scene (0) loads so, in single mode, and only while the
    // start-up scene shows (InvalidOperationException otherwise; ArgumentException for another
    // index or mode).
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode);

    // Makes the start-up scene `name` with `setup` and shows it: it becomes the active scene.
    // InvalidOperationException when one shows already or the root scene was activated.
    void StartInStartUpScene(std::string name, SceneSetup setup);
    // The start-up scene while it shows, else null.
    Scene* StartUpScene() const { return _startUp.get(); }
    // What runs when the root scene activates after the start-up scene (the composition root).
    void SetRootSceneSetup(std::function<void()> setup) { _rootSetup = std::move(setup); }
    // What the root scene's setup threw (it is logged as well); null while none did. The host
    // watches it: a root scene that cannot be set up ends the run.
    const std::exception_ptr& RootSetupFailure() const { return _rootSetupFailure; }
    Task<> UnloadSceneAsync(std::string name);
    bool IsLoaded(std::string_view name) const;

    // A loaded (or loading) scene by name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    Scene& RootScene() const { return *_root; }
    Scene& DontDestroyOnLoadScene() const { return *_dontDestroyOnLoad; }
    // Where new root objects go (the root scene unless set otherwise).
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene);
    // The root scene, then the additive scenes in load order.
    std::vector<Scene*> LoadedScenes() const;

    Rx::Observable<std::string> SceneLoaded() const { return _sceneLoaded.AsObservable(); }
    Rx::Observable<std::string> SceneUnloaded() const { return _sceneUnloaded.AsObservable(); }

    // The container that the additive scenes' containers are children of (the composition root's
    // context). It must outlive the additive scenes; without one a scene gets a container of its own.
    void SetRootContainer(DI::DiContainer* container) { _rootContainer = container; }
    DI::DiContainer* RootContainer() const { return _rootContainer; }

    // The containers the engine ticks each frame: the root container, then the loaded scenes'.
    void TickContainers();
    // Destroys every object of every scene (with their hooks) and the scene containers, the
    // additive scenes first, newest first (the engine's end).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Engine;
    friend class Detail::TemplateAccess;

    // The scene under construction (a scene being set up, the aside place of templates being
    // built), else the active scene.
    Scene& SceneForNewRoots() const;
    Scene& StagingScene() const { return *_staging; }
    void PushConstructionScene(Scene* scene) { _construction.push_back(scene); }
    void PopConstructionScene() { _construction.pop_back(); }

    // The coroutines hold the manager by a raw pointer: after every suspension they check the
    // engine's anchor, which dies before the manager does.
    static Task<> Load(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine, std::string name);
    static Task<> LoadSingle(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine,
                             AsyncOperation operation);
    void ActivateRootScene();
    static Task<> Unload(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine, std::string name);
    static std::vector<Ref<GameObject>> RootHandles(const Scene& scene);
    void DestroyRoots(Scene& scene);
    void SetUp(Scene& scene, const SceneSetup& setup);
    void DestroyScene(Scene& scene);
    void RemoveScene(Scene& scene);

    std::weak_ptr<Detail::EngineAnchor> _engine;
    std::unique_ptr<Scene> _root;
    std::unique_ptr<Scene> _dontDestroyOnLoad;
    std::unique_ptr<Scene> _staging;
    std::unique_ptr<Scene> _startUp;
    bool _rootActivating = false;
    std::function<void()> _rootSetup;
    std::exception_ptr _rootSetupFailure;
    std::vector<std::unique_ptr<Scene>> _additive;
    // The names of the scenes a frame's tick visits, kept between frames so that a steady frame
    // allocates none.
    std::vector<std::string> _tickNames;
    Scene* _active = nullptr;
    std::vector<Scene*> _construction;
    std::unordered_map<std::string, SceneSetup> _setups;
    DI::DiContainer* _rootContainer = nullptr;
    Rx::Subject<std::string> _sceneLoaded;
    Rx::Subject<std::string> _sceneUnloaded;
};

} // namespace Platform::Engine
