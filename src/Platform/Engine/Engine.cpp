#include "Platform/Engine/Engine.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"

#include <algorithm>
#include <exception>

namespace Platform::Engine
{

namespace
{

Engine* g_current = nullptr;

constexpr const char* ReentrantFrame = "an engine frame was started from inside another frame";

// A subscriber or a frame hook that throws is logged, and the frame goes on.
template <typename F> void Guarded(F&& work) noexcept
{
    try
    {
        work();
    }
    catch (...)
    {
        auto failure = std::current_exception();
        if (IsCancellation(failure))
            return;
        try
        {
            DefaultLogger().LogException(failure);
        }
        catch (...)
        {
        }
    }
}

} // namespace

Engine::Engine(EngineOptions options)
    : _anchor(std::make_shared<Detail::EngineAnchor>()), _absoluteUrl(std::move(options.absoluteUrl))
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(g_current == nullptr, "only one engine may run at a time");
    _lifeCycle = std::make_unique<Detail::LifeCycle>();
    _driver = std::make_unique<FrameDriver>(std::move(options.clock));
    _scenes = std::make_unique<SceneManager>(_anchor);
    Detail::InputAccess::Reset();
    g_current = this;
}

Engine::~Engine()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!_inFrame, "the engine was destroyed from inside one of its frames");
    // The tweens end first, while the objects they animate and their kill callbacks' owners are
    // all still there.
    Tweens::Clear();
    {
        Detail::LifeCycle::Scope scope;
        _scenes->DestroyAll();
        _lifeCycle->RunDeferredDestroys();
    }
    // NOTE: the anchor dies before the driver: the waits the driver cancels resume engine
    // coroutines, which must see that the engine is going.
    _anchor.reset();
    _driver.reset();
    {
        Detail::LifeCycle::Scope scope;
        _lifeCycle->RunDeferredDestroys();
        _scenes->DestroyAll();
    }
    _assetUnloads.clear();
    _scenes.reset();
    Detail::InputAccess::Reset();
    g_current = nullptr;
    _lifeCycle.reset();
}

Engine* Engine::Current() noexcept
{
    return g_current;
}

Engine& Engine::Require()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (g_current == nullptr)
        throw InvalidOperationException("No engine is running.");
    return *g_current;
}

void Engine::RunFrame()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!_inFrame, ReentrantFrame);
    _inFrame = true;
    struct FrameEnd
    {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{_inFrame};
    Detail::LifeCycle::Scope scope;

    // 1. posted work, 2. the platform's events (also while paused: they bring the resume).
    _driver->DrainQueue();
    RunHooks(FramePhase::PlatformEvents);
    DeliverPlatformEvents();
    RunHooks(FramePhase::PlatformEventsDelivered);
    if (_driver->IsApplicationPaused())
        return;

    // 3. time, waits, behaviours, containers, tweens.
    _driver->AdvanceTime();
    _lifeCycle->RunStarts();
    _lifeCycle->RunUpdates();
    Guarded([this] { _scenes->TickContainers(); });
    Tweens::Update();
    RunHooks(FramePhase::Update);
    _lifeCycle->RunLateUpdates();

    // 4. layout, drawing, end of frame, deferred destroys, asset unloads, quit.
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::Draw);
    _driver->EndOfFrame();
    _lifeCycle->RunDeferredDestroys();
    FinishAssetUnloads();
    if (_quitRequested && !_quitDelivered)
    {
        _quitDelivered = true;
        Guarded([this] { _quitting.OnNext(Unit{}); });
        // The engine saves its stored settings as it ends, after the listeners' last writes.
        if (PlayerPrefs::IsOpen())
            Guarded([] { PlayerPrefs::Save(); });
    }
}

void Engine::Step(TimeSpan delta)
{
    auto* clock = dynamic_cast<const VirtualClock*>(&_driver->Clock());
    if (clock == nullptr)
        throw InvalidOperationException("Step needs the engine to run on a VirtualClock.");
    // The driver hands its clock out read-only; the clock itself is the test's mutable one, and
    // moving it between frames is what a step is.
    const_cast<VirtualClock*>(clock)->Advance(delta);
    RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames, int milliseconds)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (predicate())
            return true;
        Step(milliseconds);
    }
    return predicate();
}

void Engine::QueuePlatformEvent(PlatformEvent event)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _platformEvents.push_back(std::move(event));
}

Rx::Disposable Engine::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The handle holds the list weakly: disposing it after the engine is gone does nothing.
    return _hooks[static_cast<int>(phase)].Add(std::move(hook));
}

void Engine::RunHooks(FramePhase phase)
{
    _hooks[static_cast<int>(phase)].Raise([](const std::function<void()>& hook) { hook(); });
}

void Engine::DeliverPlatformEvents()
{
    // Events queued while these are delivered wait for the next frame. The input of the last
    // frame ends here: what this frame's events bring is this frame's.
    Detail::InputAccess::BeginFrame();
    auto events = std::move(_platformEvents);
    _platformEvents.clear();
    for (const auto& event : events)
        Deliver(event);
}

void Engine::Deliver(const PlatformEvent& event)
{
    switch (event.type)
    {
    case PlatformEventType::Focus:
        _focused = event.value;
        Guarded([&] { _focusChanged.OnNext(event.value); });
        break;
    case PlatformEventType::Pause:
        if (event.value == _driver->IsApplicationPaused())
            break;
        if (event.value)
        {
            // Listeners still run with the loop going (they save); then it stops.
            Guarded([&] { _pauseChanged.OnNext(true); });
            _driver->SetApplicationPaused(true);
        }
        else
        {
            _driver->SetApplicationPaused(false);
            Guarded([&] { _pauseChanged.OnNext(false); });
        }
        break;
    case PlatformEventType::QuitRequest:
        Quit();
        break;
    case PlatformEventType::LowMemory:
        Guarded([&] { _lowMemory.OnNext(Unit{}); });
        break;
    case PlatformEventType::DeepLink:
        _absoluteUrl = event.url;
        Guarded([&] { _deepLinkActivated.OnNext(event.url); });
        break;
    case PlatformEventType::PointerDown:
    case PlatformEventType::PointerMove:
    case PlatformEventType::PointerUp:
    case PlatformEventType::Scroll:
    case PlatformEventType::KeyDown:
    case PlatformEventType::KeyUp:
    case PlatformEventType::TextInput:
        Detail::InputAccess::Receive(event);
        break;
    }
}

AsyncOperation Engine::UnloadUnusedAssets()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    AsyncOperation operation;
    _assetUnloads.push_back(operation);
    return operation;
}

void Engine::FinishAssetUnloads()
{
    if (_assetUnloads.empty())
        return;
    auto finished = std::move(_assetUnloads);
    _assetUnloads.clear();
    // Nothing keeps a face across frames: the labels reopen what they need.
    Guarded([] { Font::CloseAll(); });
    for (const auto& operation : finished)
        operation.Complete();
}

} // namespace Platform::Engine
