/*
 * Connects an SDL window to the engine through two frame hooks: one drains SDL's queue into engine
 * events, the other uploads the renderer's last pixels and presents them. Both hooks work on one
 * private struct that holds the SDL handles, the size of the texture and the table of fingers. The
 * constructor registers the hooks only once SDL has given it a window and a renderer, and the
 * destructor disposes them before it frees either. Positions from SDL run down from the top, so
 * they are turned into screen points that run up from the bottom before they are queued.
 */
#include "Platform/Engine/Rendering/Window.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Screen.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <vector>

namespace Platform::Engine
{

namespace
{

// Set at the end of a successful constructor and cleared by the destructor, so a window that
// failed to open does not block the next attempt.
bool g_open = false;

// Maps an SDL key to the engine's key; a key with no counterpart gives None, which PumpEvents
// drops.
KeyCode ToKeyCode(SDL_Keycode key)
{
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key); // the engine numbers these keys by their characters, as SDL does
    switch (key)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    // The keypad's Enter is folded into Return, so the engine cannot tell the two apart.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    default:
        break;
    }
    // SDL numbers F1 to F12 consecutively, so the distance from F1 carries over: F5 is F1 + 4 on
    // both sides. The range ends at F12 because SDL's later function keys do not follow on from
    // it.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

} // namespace

struct Window::Native
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The size the texture was created with; Present compares it with the frame's size to decide
    // whether the texture must be made again.
    int textureWidth = 0;
    int textureHeight = 0;
    struct Finger
    {
        bool down = false;
        SDL_FingerID id = 0;
    };
    // The fingers by their pointer id (their index here): a lifted finger's id goes to the next
    // finger down.
    std::vector<Finger> fingers;

    // Finds the pointer id of a finger, or -1 when it is unknown and `take` is false. With `take`,
    // an unknown finger gets the lowest free slot, or a new one at the end. Fingers A and B get 0
    // and 1; when A lifts and C comes down, C gets 0 while B keeps 1. Slots are never erased,
    // since that would shift the ids of fingers still down.
    int FingerPointer(SDL_FingerID finger, bool take)
    {
        // The `down` test matters: a free slot still holds the id of the finger that left it.
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i].down && fingers[i].id == finger)
                return static_cast<int>(i);
        if (!take)
            return -1;
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (!fingers[i].down)
            {
                fingers[i] = {true, finger};
                return static_cast<int>(i);
            }
        fingers.push_back({true, finger});
        return static_cast<int>(fingers.size() - 1);
    }

    // A window position (pixels from the top-left corner) as a screen point.
    Vector2 ScreenPoint(float x, float y) const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // The window's size in its own units may differ from the screen's, so each axis is scaled;
        // a size of zero falls back to 1 instead of dividing by it.
        const float sx = width > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(width) : 1.0f;
        const float sy =
            height > 0 ? static_cast<float>(Screen::Height()) / static_cast<float>(height) : 1.0f;
        // The half moves the point to the centre of its pixel, and the subtraction flips the
        // vertical axis. With window and screen both 450 by 974, the top-left pixel (0, 0) becomes
        // (0.5, 973.5) and the bottom-left one (0, 973) becomes (0.5, 0.5).
        return {(x + 0.5f) * sx, static_cast<float>(Screen::Height()) - (y + 0.5f) * sy};
    }
};

Window::Window(Engine& engine, FrameRenderer& renderer, const std::string& title)
    : _engine(engine), _renderer(renderer), _native(std::make_unique<Native>())
{
    PLATFORM_ASSERT_MAIN_THREAD();
    PLATFORM_ASSERT(!g_open, "only one window may be open at a time");
    // The host handles the process's signals itself (a quit request), window or not.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL installs its signal handlers while it initialises, so the hint has to be set before this
    // call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw IOException(std::string("No window can be opened: ") + SDL_GetError());
    Native& n = *_native;
    n.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Screen::Width(), Screen::Height(), SDL_WINDOW_SHOWN);
    if (n.window != nullptr)
    {
        // SDL picks the driver here; the software renderer is the fallback where none of its
        // choices works.
        n.renderer = SDL_CreateRenderer(n.window, -1, 0);
        if (n.renderer == nullptr)
            n.renderer = SDL_CreateRenderer(n.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (n.window == nullptr || n.renderer == nullptr)
    {
        // The message is copied before the clean-up, because further SDL calls may overwrite it.
        // The clean-up is done by hand, as the destructor does not run for an object whose
        // constructor throws.
        const std::string error = SDL_GetError();
        if (n.window != nullptr)
            SDL_DestroyWindow(n.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IOException("The window could not be opened: " + error);
    }
    g_open = true;
    // Both hooks are disposed with the window, which does not outlive the engine.
    _pumpHook = engine.AddFrameHook(FramePhase::PlatformEvents, [this] { PumpEvents(); });
    _presentHook = engine.AddFrameHook(FramePhase::Draw, [this] { Present(); });
}

Window::~Window()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The hooks call into this object, so they go first: no frame phase can then reach the SDL
    // objects freed below. Those go in reverse order of creation, the texture before the renderer
    // that owns it.
    _pumpHook.Dispose();
    _presentHook.Dispose();
    Native& n = *_native;
    if (n.texture != nullptr)
        SDL_DestroyTexture(n.texture);
    SDL_DestroyRenderer(n.renderer);
    SDL_DestroyWindow(n.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_open = false;
}

// Empties SDL's queue in one call, so the events of a frame reach the engine together and in the
// order SDL reports them.
void Window::PumpEvents()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Native& n = *_native;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            _engine.QueuePlatformEvent(PlatformEvent::QuitRequest());
            break;
        case SDL_APP_LOWMEMORY:
            _engine.QueuePlatformEvent(PlatformEvent::LowMemory());
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            _engine.QueuePlatformEvent(PlatformEvent::Pause(true));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _engine.QueuePlatformEvent(PlatformEvent::Pause(false));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _engine.QueuePlatformEvent(PlatformEvent::Focus(true));
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _engine.QueuePlatformEvent(PlatformEvent::Focus(false));
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _engine.QueuePlatformEvent(PlatformEvent::Pause(true));
                break;
            case SDL_WINDOWEVENT_RESTORED:
                // Also after un-maximising: a resume while running is no change to the engine.
                _engine.QueuePlatformEvent(PlatformEvent::Pause(false));
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            _engine.QueuePlatformEvent(
                event.type == SDL_MOUSEBUTTONDOWN
                    ? PlatformEvent::PointerDown(PlatformEvent::MousePointerId,
                                                 n.ScreenPoint(static_cast<float>(event.button.x),
                                                               static_cast<float>(event.button.y)))
                    : PlatformEvent::PointerUp(PlatformEvent::MousePointerId,
                                               n.ScreenPoint(static_cast<float>(event.button.x),
                                                             static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            _engine.QueuePlatformEvent(PlatformEvent::PointerMove(
                PlatformEvent::MousePointerId,
                n.ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            break;
        case SDL_MOUSEWHEEL:
        {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            // The position is asked from SDL's mouse state, not taken from the wheel event, so it
            // is where the pointer was at the last events SDL gathered.
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            // With a flipped ("natural") wheel SDL reports the opposite sign. Multiplying by -1
            // undoes it, so a reported 1.5 becomes -1.5 and the engine sees one convention.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _engine.QueuePlatformEvent(
                PlatformEvent::Scroll(n.ScreenPoint(static_cast<float>(x), static_cast<float>(y)),
                                      {event.wheel.preciseX * direction, event.wheel.preciseY * direction}));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // SDL can also report the mouse as a touch; that copy is dropped here, as the mouse
            // events above already carry it.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            // Only a finger going down may take a slot. A move or lift of a finger that was never
            // seen going down gives -1 and is ignored.
            const int pointer = n.FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (pointer < 0)
                break;
            // SDL gives finger positions as fractions of the window, from 0 to 1, so they scale
            // straight to the screen. On a 450 by 974 screen, (0.5, 0.25) becomes (225, 730.5).
            const Vector2 position{event.tfinger.x * static_cast<float>(Screen::Width()),
                                   (1.0f - event.tfinger.y) * static_cast<float>(Screen::Height())};
            if (event.type == SDL_FINGERDOWN)
                _engine.QueuePlatformEvent(PlatformEvent::PointerDown(pointer, position));
            else if (event.type == SDL_FINGERMOTION)
                _engine.QueuePlatformEvent(PlatformEvent::PointerMove(pointer, position));
            else
            {
                _engine.QueuePlatformEvent(PlatformEvent::PointerUp(pointer, position));
                // The slot is released only after the lift is queued under its id; the next finger
                // down may then reuse it.
                n.fingers[static_cast<std::size_t>(pointer)].down = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            if (event.key.repeat != 0)
                break;
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key == KeyCode::None)
                break;
            _engine.QueuePlatformEvent(event.type == SDL_KEYDOWN ? PlatformEvent::KeyDown(key)
                                                                 : PlatformEvent::KeyUp(key));
            break;
        }
        case SDL_TEXTINPUT:
            _engine.QueuePlatformEvent(PlatformEvent::TextInput(event.text.text));
            break;
        default:
            break;
        }
    }
}

void Window::Present()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Native& n = *_native;
    // The pixels are empty when there is no frame to show yet; the window is then left as it is.
    const auto pixels = _renderer.FramePixels();
    if (pixels.empty())
        return;
    const int width = _renderer.Width();
    const int height = _renderer.Height();
    // The texture is kept from frame to frame and made again only when the frame's size changes,
    // which is also the one time the window is resized to match.
    if (n.texture == nullptr || n.textureWidth != width || n.textureHeight != height)
    {
        if (n.texture != nullptr)
            SDL_DestroyTexture(n.texture);
        n.texture = SDL_CreateTexture(n.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                      width, height);
        // The pointer is now null, so the next frame tries again whatever the stored size says.
        if (n.texture == nullptr)
            return;
        n.textureWidth = width;
        n.textureHeight = height;
        SDL_SetWindowSize(n.window, width, height);
    }
    // The pitch is the length of a row in bytes, four per pixel with no padding: 1800 for a width
    // of 450. The renderer's rows must be packed in the same way.
    SDL_UpdateTexture(n.texture, nullptr, pixels.data(), width * 4);
    SDL_RenderClear(n.renderer);
    // Without rectangles the whole texture is stretched over the whole window, so a window of
    // another size still shows the full frame.
    SDL_RenderCopy(n.renderer, n.texture, nullptr, nullptr);
    SDL_RenderPresent(n.renderer);
}

} // namespace Platform::Engine
