#pragma once

// The small game engine: objects with components in scenes, the frame loop that drives the task
// layer's clock and waits, templates, additive scenes with child containers, the application's
// events, the tweens the views animate with (Tweens/), the UI (UI/UI.h: rect transforms,
// canvases, layout, the controls) and its input (the key state and the event system), the
// drawing (Rendering/Rendering.h: the sprite world, cameras, the frame's one software path, the
// window, the host that starts it all), and the leaf modules beneath (stored settings, the
// application's folders and facts, the device, pictures, fonts, rich text). `Engine` is the
// running engine: at most one per process; the composition root owns it in the app, the test
// fixture in tests.
//
// Threads: engine objects belong to the main thread and assert it. The exceptions say so where
// they are declared: the stored settings, `Application`'s static facts, `Device` and `WallClock`
// may be called from any thread (loggers use them), and picture decoding and encoding are pure
// functions.
//
// Ownership: the scene tree owns objects and components (a scene its root objects, an object its
// children and components; raw pointers point up, never down). Code that keeps an object beyond
// the call holds a `Ref<T>`, which reads as gone once the object is destroyed; nothing that runs
// later (a posted callback, a subscription, a continuation) holds a raw pointer to one. The
// engine owns its frame driver and scenes, and each additive scene its child container; the root
// container belongs to the composition root and must outlive the engine. Textures are shared by
// the sprites made on them.
//
// One frame (`RunFrame`; `Step` advances a virtual clock first):
//   1. the main-thread queue is drained (completions posted from other threads, Yield);
//   2. the platform's events are pumped and delivered: focus, pause and resume, quit request,
//      low memory, deep links (a pause delivers its event, then stops the loop: until the resume
//      event only this step runs, and game time stands still while real time goes on); keys,
//      typed text and pointers become this frame's input (the event system delivers the
//      pointers to the UI in its Update);
//   3. time advances (scaled, unscaled and real time, the frame count, the delta) and the due
//      delays and frame waits end; then the behaviours waiting for it get Start, the active ones
//      Update, the containers (root, then the loaded scenes) their per-frame hooks, the tweens
//      advance, the update hooks run, and the behaviours get LateUpdate;
//   4. the render hooks run (the canvases' layout pass), then the draw hooks (the frame is
//      composed, see Rendering/Rendering.h, and the window presents it), the end-of-frame waits
//      end (a screen capture there reads this frame), the deferred destroys run, the unloads of
//      unused assets finish, and a requested quit gives `Quitting`, after which the stored
//      settings are saved (when a store is open).
// An object created during a frame gets Start before its first Update, on the next frame (an
// object made in step 3 before the starts, by a continuation, starts in that same frame).
//
// Life cycle of a behaviour (see Behaviour.h for each hook): created → injected (when made
// through the container) → Awake → OnEnable → Start → Update / LateUpdate → OnDisable → OnDestroy.
// Start runs once and only while active in the hierarchy, deferred until then; OnDisable always
// comes before OnDestroy; every change of in-hierarchy activity runs OnEnable or OnDisable, the
// pool's get and release included. `Destroy` is deferred to the end of the frame, and
// `DestroyImmediate` runs at once; the memory of a destroyed object is kept until no hook is
// running, so an object may destroy itself or another from a hook.
//
// Errors: failures are the platform's exceptions, never SDL's or SQLite's codes. A hook that
// throws is logged (with its object as context) and the frame goes on; so is a failing
// subscriber of an application event or a failing frame hook. Misuse (a second engine, a
// reentrant frame) is asserted. Bad data from the disk never crashes: a damaged settings
// database is set aside with an error line and replaced.

#include "Platform/Core/ListenerList.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Core/Unit.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Input/ExecuteEvents.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/NetworkReachability.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/OnlineServices.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/RectInt.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Rendering.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/RichTextRun.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Engine/Vector4.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/IClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine
{

namespace Detail
{
class LifeCycle;
// What the engine's own coroutines and handles watch: it dies when the engine begins to end.
struct EngineAnchor
{
};
} // namespace Detail

// Where other engine parts put their per-frame work (see the frame above).
enum class FramePhase
{
    PlatformEvents, // before the queued platform events are delivered (the window pumps here)
    Update,         // after the behaviours' Update, the containers' ticks and the tweens
    Render,         // after LateUpdate (the canvases' layout pass)
    Draw,           // after the render hooks, before the end-of-frame waits (the frame is drawn,
                    // then the window presents it)
    // Still in the platform-events step, right after the events were delivered (also while
    // paused): this frame's keys are known, and a hook may take one (Input::TakeKeyDown), which
    // then reads as not down for the rest of the frame. A system overlay that owns the back key
    // takes it here, before any behaviour looks.
    PlatformEventsDelivered,
};

struct EngineOptions
{
    // The frame clock (game and real time); null for the process's real clock. Tests give a
    // VirtualClock and step it.
    std::shared_ptr<IClock> clock;
    // The address the application was opened with ("" when none).
    std::string absoluteUrl;
};

class Engine
{
public:
    static constexpr int DefaultFrameMs = 16;

    explicit Engine(EngineOptions options = {});
    // Clears the tweens (their kill callbacks run), destroys every object (their OnDisable and
    // OnDestroy run) and the scenes' containers, then the frame driver (pending waits end as
    // canceled).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or null.
    static Engine* Current() noexcept;
    // The running engine; InvalidOperationException without one.
    static Engine& Require();

    FrameDriver& Driver() const { return *_driver; }
    SceneManager& Scenes() const { return *_scenes; }

    // One frame of the loop. Main thread; never from inside a frame.
    void RunFrame();
    // Advances the virtual frame clock, then runs a frame (InvalidOperationException when the
    // clock is not a VirtualClock).
    void Step(TimeSpan delta);
    void Step(int milliseconds = DefaultFrameMs) { Step(TimeSpan::FromMilliseconds(milliseconds)); }
    // Steps frames until `predicate` holds (checked before each frame and after the last); false
    // when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000,
                  int milliseconds = DefaultFrameMs);

    // Queues an event of the platform for the next event phase.
    void QueuePlatformEvent(PlatformEvent event);
    // Runs `hook` in `phase` of every frame until the handle is disposed (or the engine ends).
    // Hooks of a phase run in the order they were added, by the platform's one listener rule
    // (Platform/Core/ListenerList.h): one added during its phase runs from the next frame, one
    // removed during it does not run any more, one that throws is logged and the others run.
    Rx::Disposable AddFrameHook(FramePhase phase, std::function<void()> hook);

    // The application's state and events (Application's static calls are the usual way in).
    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _driver->IsApplicationPaused(); }
    const std::string& AbsoluteUrl() const { return _absoluteUrl; }
    Rx::Observable<bool> FocusChanged() const { return _focusChanged.AsObservable(); }
    Rx::Observable<bool> PauseChanged() const { return _pauseChanged.AsObservable(); }
    Rx::Observable<Unit> Quitting() const { return _quitting.AsObservable(); }
    Rx::Observable<Unit> LowMemory() const { return _lowMemory.AsObservable(); }
    Rx::Observable<std::string> DeepLinkActivated() const { return _deepLinkActivated.AsObservable(); }
    // Asks the loop to end: `Quitting` is given at the end of the frame, once.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    AsyncOperation UnloadUnusedAssets();

private:
    friend class Detail::LifeCycle;

    void RunHooks(FramePhase phase);
    void DeliverPlatformEvents();
    void Deliver(const PlatformEvent& event);
    void FinishAssetUnloads();

    std::shared_ptr<Detail::EngineAnchor> _anchor;
    std::unique_ptr<Detail::LifeCycle> _lifeCycle;
    std::unique_ptr<FrameDriver> _driver;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<PlatformEvent> _platformEvents;
    ListenerList<std::function<void()>> _hooks[5];
    std::vector<AsyncOperation> _assetUnloads;
    std::string _absoluteUrl;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitDelivered = false;
    bool _inFrame = false;
    Rx::Subject<bool> _focusChanged;
    Rx::Subject<bool> _pauseChanged;
    Rx::Subject<Unit> _quitting;
    Rx::Subject<Unit> _lowMemory;
    Rx::Subject<std::string> _deepLinkActivated;
};

} // namespace Platform::Engine
