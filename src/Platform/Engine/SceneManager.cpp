/*
 * Creates, looks up, ticks and destroys the engine's scenes, and keeps track of the one that is
 * active. A load or unload waits a frame in a static coroutine, then looks its scene up again by
 * name, since the scenes may have changed meanwhile. Setting up runs from container to objects to
 * activation, and destruction takes the objects before the container. The coroutines hold a weak
 * reference to the engine and test it after each wait before they touch the manager.
 */
#include "Platform/Engine/SceneManager.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Tasks/Waits.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Platform::Engine
{

namespace
{

constexpr std::array<SceneBuildEntry, 7> BuildList{{
    {SceneManager::RootSceneName, 0},
    {"Challenges", 1},
    {"DressUp", 2},
    {"Voting", 3},
    {"Profile", 4},
    {"StarPass", 5},
    {"TutorialScene", 6},
}};

// The place where templates are built before they are placed: never set up, so nothing in it is
// active.
constexpr const char* StagingSceneName = "(templates being built)";

// Hooks run while a scene's objects are destroyed may make new roots in it; a few rounds take
// those too.
constexpr int MaxDestroyRounds = 100;

} // namespace

// Takes a copy of the root list as handles, so callers can go on walking it while hooks add or
// destroy roots; a handle whose object is gone gives null.
std::vector<Ref<GameObject>> SceneManager::RootHandles(const Scene& scene)
{
    std::vector<Ref<GameObject>> roots;
    roots.reserve(scene._roots.size());
    for (const auto& root : scene._roots)
        roots.emplace_back(root.get());
    return roots;
}

// Destroys the roots in rounds, each over a fresh copy of the list. If a hook makes one new root
// during the first round, the second takes it and the loop ends with an empty list. The limit
// stops hooks that keep making new ones.
void SceneManager::DestroyRoots(Scene& scene)
{
    for (int round = 0; round < MaxDestroyRounds && !scene._roots.empty(); ++round)
    {
        bool any = false;
        for (auto& entry : RootHandles(scene))
        {
            // An object whose destruction is already running further up the stack finishes there.
            if (GameObject* root = entry.Get(); root != nullptr && !root->_destroying)
            {
                Object::DestroyImmediate(*root);
                any = true;
            }
        }
        // What remains is being destroyed further up the stack, so more rounds would do nothing.
        if (!any)
            break;
    }
}

SceneManager::SceneManager(std::weak_ptr<Detail::EngineAnchor> engine)
    : _engine(std::move(engine)), _root(new Scene(RootSceneName, 0)),
      _dontDestroyOnLoad(new Scene(DontDestroyOnLoadSceneName, -1)), _staging(new Scene(StagingSceneName, -1))
{
    _root->_loaded = true;
    // The root and persistent scenes are live from the start, so their objects can be active
    // without a set-up. The staging scene keeps both flags false.
    _root->_live = true;
    _dontDestroyOnLoad->_loaded = true;
    _dontDestroyOnLoad->_live = true;
    _active = _root.get();
}

SceneManager::~SceneManager() = default;

std::span<const SceneBuildEntry> SceneManager::BuildScenes()
{
    return BuildList;
}

// Gives -1 for an unknown name and 0 for the root scene, so callers that want an additive scene
// test for a value above 0.
int SceneManager::BuildIndexOf(std::string_view name)
{
    for (const auto& entry : BuildList)
    {
        if (name == entry.name)
            return entry.buildIndex;
    }
    return -1;
}

void SceneManager::RegisterScene(std::string_view name, SceneSetup setup)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (BuildIndexOf(name) <= 0)
        throw ArgumentException("Only the additive scenes of the build have a setup, not '" +
                                std::string(name) + "'. (Parameter 'name')");
    // Registering a name again replaces its setup; a load that is still waiting for its frame uses
    // the new one.
    _setups[std::string(name)] = std::move(setup);
}

Task<> SceneManager::LoadSceneAsync(std::string name)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The coroutine is static and gets the weak engine reference because it may resume after the
    // manager is gone; a member function would then run on a dead object.
    return Load(this, _engine, std::move(name));
}

Task<> SceneManager::UnloadSceneAsync(std::string name)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return Unload(this, _engine, std::move(name));
}

bool SceneManager::IsLoaded(std::string_view name) const
{
    const Scene* scene = GetSceneByName(name);
    return scene != nullptr && scene->_loaded;
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (buildIndex != 0 || mode != LoadSceneMode::Single)
        throw ArgumentException("Only the root scene (build index 0) loads by index, in single mode, not " +
                                std::to_string(buildIndex) + ". (Parameter 'sceneBuildIndex')");
    // The root scene is activated once, and only in place of a start-up scene. The flag set below
    // is not cleared again, so a second call fails even after the start-up scene is gone.
    if (!_startUp || _rootActivating)
        throw InvalidOperationException("The root scene is loaded already.");
    _rootActivating = true;
    AsyncOperation operation;
    LoadSingle(this, _engine, operation).Forget();
    return operation;
}

Task<> SceneManager::LoadSingle(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine,
                                AsyncOperation operation)
{
    // Ready a frame later, as the engine's loads are; then held until activation is allowed.
    co_await NextFrame();
    if (engine.expired())
        co_return;
    // Progress stays at 0.9 while the caller withholds activation; the loop asks again each frame.
    operation.SetProgress(0.9f);
    while (!operation.AllowSceneActivation())
    {
        co_await NextFrame();
        if (engine.expired())
            co_return;
    }
    // A failing root setup is caught inside this call, so the operation still completes.
    self->ActivateRootScene();
    operation.Complete();
}

void SceneManager::ActivateRootScene()
{
    if (_startUp)
    {
        // The start-up scene goes, with its objects and container, before the root scene's setup
        // runs, so the two never overlap.
        DestroyScene(*_startUp);
        _startUp.reset();
    }
    _active = _root.get();
    if (_rootSetup)
    {
        // The setup is moved out and cleared before it runs, so it cannot run twice, whether it
        // throws or leads back here.
        auto setup = std::move(_rootSetup);
        _rootSetup = nullptr;
        try
        {
            setup();
        }
        catch (...)
        {
            // Kept for later as well as logged, because nothing is thrown to whoever loads the
            // scene.
            _rootSetupFailure = std::current_exception();
            DefaultLogger().LogException(_rootSetupFailure);
        }
    }
}

// Shows the start-up scene at once, without the frame's wait of the other loads. A failed setup is
// cleaned up and passed on, and since the scene is gone again, another attempt is possible.
void SceneManager::StartInStartUpScene(std::string name, SceneSetup setup)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_startUp || _rootActivating)
        throw InvalidOperationException("The start-up scene can only be shown once, before the root scene.");
    // Scenes are found by name, so one that shares its name with another could not be told apart
    // from it.
    if (name.empty() || BuildIndexOf(name) >= 0 || name == DontDestroyOnLoadSceneName)
        throw ArgumentException("The start-up scene needs a name of its own, not '" + name + "'. (Parameter 'name')");
    _startUp = std::unique_ptr<Scene>(new Scene(std::move(name), -1));
    try
    {
        SetUp(*_startUp, setup);
    }
    catch (...)
    {
        DestroyScene(*_startUp);
        _startUp.reset();
        throw;
    }
    _active = _startUp.get();
}

// Also finds scenes that are still loading, so callers that need a finished one check its loaded
// flag. The staging scene is not found.
Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    if (name == _root->_name)
        return _root.get();
    if (_startUp && name == _startUp->_name)
        return _startUp.get();
    if (name == _dontDestroyOnLoad->_name)
        return _dontDestroyOnLoad.get();
    for (const auto& scene : _additive)
    {
        if (scene->_name == name)
            return scene.get();
    }
    return nullptr;
}

void SceneManager::SetActiveScene(Scene& scene)
{
    if (!scene._loaded || &scene == _dontDestroyOnLoad.get())
        throw ArgumentException(
            "Only a loaded scene of the build can be the active scene. (Parameter 'scene')");
    _active = &scene;
}

// The root scene comes first, then the start-up scene, then the additive ones in load order. The
// persistent scene is left out.
std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> scenes{_root.get()};
    if (_startUp && _startUp->_loaded)
        scenes.push_back(_startUp.get());
    for (const auto& scene : _additive)
    {
        if (scene->_loaded)
            scenes.push_back(scene.get());
    }
    return scenes;
}

// While a scene is being built its new roots belong to it, the innermost one if builds are nested;
// otherwise they go to the active scene.
Scene& SceneManager::SceneForNewRoots() const
{
    return _construction.empty() ? *_active : *_construction.back();
}

void SceneManager::TickContainers()
{
    if (_rootContainer != nullptr && _rootContainer->Started() && !_rootContainer->Disposed())
        _rootContainer->Tick();
    // A tick may load or unload scenes: the scenes of the frame's start are ticked while loaded.
    std::vector<std::string> names = std::move(_tickNames);
    std::size_t count = 0;
    for (const auto& scene : _additive)
    {
        if (!scene->_loaded)
            continue;
        // Old entries are overwritten in place. With three names from the last frame and two
        // scenes now, two are overwritten and the resize below drops the third.
        if (count < names.size())
            names[count] = scene->_name;
        else
            names.push_back(scene->_name);
        ++count;
    }
    names.resize(count);
    for (const auto& name : names)
    {
        Scene* scene = GetSceneByName(name);
        if (scene != nullptr && scene->_loaded && scene->_container && scene->_container->Started() &&
            !scene->_container->Disposed())
            scene->_container->Tick();
    }
    _tickNames = std::move(names);
}

// Loads an additive scene one frame later. If the wait or the setup fails, the half-made scene is
// removed before the error is passed on, so the same name can be loaded again.
Task<> SceneManager::Load(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine, std::string name)
{
    if (BuildIndexOf(name) <= 0)
        throw ArgumentException("Scene '" + name +
                                "' cannot be loaded: it is not an additive scene of the build.");
    auto setup = self->_setups.find(name);
    if (setup == self->_setups.end())
        throw ArgumentException("Scene '" + name + "' cannot be loaded: no setup is registered for it.");
    if (self->GetSceneByName(name) != nullptr)
        throw InvalidOperationException("Scene '" + name + "' is already loaded or loading.");

    // The scene is listed before the wait, still unloaded, so a second load of the same name
    // during that frame is refused.
    self->_additive.push_back(std::unique_ptr<Scene>(new Scene(name, BuildIndexOf(name))));
    // The scene takes a frame to load, as the engine's additive loads do.
    std::exception_ptr failure;
    try
    {
        co_await NextFrame();
    }
    catch (...)
    {
        // The failure is only noted here, because the clean-up needs the manager, and the engine
        // must first be known to be alive.
        failure = std::current_exception();
    }
    // The engine ended meanwhile: it has dropped the scene with everything else.
    if (engine.expired())
        throw TaskCanceledException();
    Scene* loading = self->GetSceneByName(name);
    if (loading == nullptr)
        throw TaskCanceledException();
    Scene& scene = *loading;
    if (!failure)
    {
        try
        {
            // The setup is looked up anew, as the registered one may have been replaced during the
            // wait.
            self->SetUp(scene, self->_setups.at(name));
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    if (failure)
    {
        self->DestroyScene(scene);
        self->RemoveScene(scene);
        std::rethrow_exception(failure);
    }
    // Sent once the scene is fully set up and marked as loaded, so listeners can use its objects
    // and container.
    self->_sceneLoaded.OnNext(name);
}

// Makes the scene's container, installs its services, builds the objects, injects them, starts the
// container and only then lets the objects become active. Hooks that run on activation thus find
// their dependencies in place. On a throw the scene stays unloaded and the caller must destroy it.
void SceneManager::SetUp(Scene& scene, const SceneSetup& setup)
{
    Detail::LifeCycle::Scope scope;
    scene._container = _rootContainer != nullptr ? _rootContainer->CreateSubContainer()
                                                 : std::make_unique<DI::DiContainer>();
    DI::DiContainer& container = *scene._container;
    if (setup.install)
        setup.install(container);
    if (setup.build)
    {
        // Sends new roots to this scene. The pop has to happen on both ways out; otherwise later
        // objects would land in a scene that failed to build.
        PushConstructionScene(&scene);
        try
        {
            setup.build(scene, container);
        }
        catch (...)
        {
            PopConstructionScene();
            throw;
        }
        PopConstructionScene();
    }
    const Instantiator instantiator(container);
    for (GameObject* root : scene.GetRootGameObjects())
        instantiator.InjectGameObject(*root);
    container.Start();
    scene._live = true;
    // Handles are used here because activating one root may destroy another; a root that is gone
    // is skipped.
    for (auto& entry : RootHandles(scene))
    {
        if (GameObject* root = entry.Get())
            root->RefreshActivity();
    }
    scene._loaded = true;
}

// Checks the scene, waits a frame and checks again before destroying it. The root and persistent
// scenes are refused.
Task<> SceneManager::Unload(SceneManager* self, std::weak_ptr<Detail::EngineAnchor> engine, std::string name)
{
    if (name == RootSceneName)
        throw InvalidOperationException("The root scene is never unloaded.");
    Scene* found = self->GetSceneByName(name);
    if (found == nullptr || !found->_loaded || found == self->_dontDestroyOnLoad.get())
        throw ArgumentException("Scene '" + name + "' cannot be unloaded: it is not loaded.");

    co_await NextFrame();
    if (engine.expired())
        throw TaskCanceledException();
    // Another unload of the same scene may have finished in this frame.
    Scene* scene = self->GetSceneByName(name);
    if (scene == nullptr || !scene->_loaded)
        throw ArgumentException("Scene '" + name + "' cannot be unloaded: it is not loaded.");
    self->DestroyScene(*scene);
    self->RemoveScene(*scene);
    // The scene object may be freed by now, so listeners get the name held by the coroutine.
    self->_sceneUnloaded.OnNext(name);
}

// Takes a scene's contents apart but leaves the Scene object to the caller, who frees it
// afterwards.
void SceneManager::DestroyScene(Scene& scene)
{
    Detail::LifeCycle::Scope scope;
    // Cleared first, so hooks that run during the destruction see the scene as no longer loaded
    // and its container gets no more ticks.
    scene._loaded = false;
    // Objects first: their OnDestroy may still use the scene's services.
    DestroyRoots(scene);
    if (scene._container)
    {
        scene._container->Dispose();
        scene._container.reset();
    }
    // The active scene must never point to one about to be freed, so the root scene takes over.
    if (_active == &scene)
        _active = _root.get();
}

// Frees an additive scene, found by identity; the reference is dead afterwards. A scene that is
// not in the list is left alone.
void SceneManager::RemoveScene(Scene& scene)
{
    auto found =
        std::find_if(_additive.begin(), _additive.end(),
                     [&scene](const std::unique_ptr<Scene>& entry) { return entry.get() == &scene; });
    if (found != _additive.end())
        _additive.erase(found);
}

// Ends all scenes, the newest additive one first, then the start-up scene. The three fixed scenes
// lose only their objects, since the scenes themselves live as long as the manager.
void SceneManager::DestroyAll()
{
    Detail::LifeCycle::Scope scope;
    while (!_additive.empty())
    {
        DestroyScene(*_additive.back());
        _additive.pop_back();
    }
    if (_startUp)
    {
        DestroyScene(*_startUp);
        _startUp.reset();
    }
    for (Scene* scene : {_root.get(), _dontDestroyOnLoad.get(), _staging.get()})
        DestroyRoots(*scene);
}

} // namespace Platform::Engine
