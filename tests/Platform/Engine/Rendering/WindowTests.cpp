// The window on SDL's dummy video driver (no display needed, and nothing for the leak checker to
// trip on): the platform's events are pushed into SDL's queue as a desktop or a phone would
// send them, and the frame after shows what the engine made of them.

#include "RenderingTestSupport.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace RenderingTests;

namespace
{

// Opens a window under the dummy driver for each test. The helpers build SDL events by hand and
// Push() queues them. The tests then call Step() to run a frame before they read Input,
// Application or the renderer, so several events pushed together arrive in one frame.
class WindowTest : public FrameTest
{
protected:
    // Set as a member, so the driver choice is in place before SetUp() makes the window. Being
    // declared ahead of window, it is also undone after the window is gone.
    Support::ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<Window> window;

    void SetUp() override
    {
        FrameTest::SetUp();
        window = std::make_unique<Window>(loop.Engine(), *renderer);
        Step(); // whatever the driver reports on opening
    }

    void TearDown() override
    {
        // The window was built from loop.Engine() and *renderer, so it goes before the base
        // fixture takes its own parts down.
        window.reset();
        FrameTest::TearDown();
    }

    // Takes the event by value because it stamps its own copy. SDL_PushEvent gives 1 for a queued
    // event, 0 for one dropped by a filter and a negative number on failure, so the last two both
    // fail here. A failed ASSERT leaves Push(), not the test that called it.
    static void Push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    static SDL_Event WindowEvent(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // Fills the button member of the event union, which suits button down and up events but not
    // motion. SDL_TOUCH_MOUSEID in which marks a mouse event that SDL derived from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // Here x and y are fractions of the window from its top left corner, 0 to 1, not pixels as in
    // Mouse().
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static std::vector<Platform::Engine::Detail::PointerInput> Pointers()
    {
        return Platform::Engine::Detail::InputAccess::PointerInputs();
    }
};

TEST_F(WindowTest, KeysArriveAsTheEngineNumbersThemAndTheBackKeyAsEscape)
{
    Push(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Push(Key(SDL_KEYDOWN, SDLK_a));
    Push(Key(SDL_KEYDOWN, SDLK_F3));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two bytes that form one UTF-8 character; InputString() must give both back unchanged.
    std::strcpy(text.text.text, "\xC3\xA9");
    Push(text);
    Step();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    EXPECT_EQ(Input::InputString(), "\xC3\xA9");

    Push(Key(SDL_KEYDOWN, SDLK_a, 1)); // a repeat is no new press
    // Back is released and Escape pressed within one frame. Since back counts as Escape, both
    // edges land on the same key and neither may hide the other: GetKeyUp sees the release and
    // BackKeyDown the new press.
    Push(Key(SDL_KEYUP, SDLK_AC_BACK));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    // No key-up was sent for A, so it still counts as held although the repeat gave no new press.
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::BackKeyDown());
}

TEST_F(WindowTest, MouseAndFingersBecomePointersInScreenPixels)
{
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40, SDL_TOUCH_MOUSEID)); // a touch's mouse copy
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f));
    Step();
    auto pointers = Pointers();
    // Four events went in and three pointers come out, because the mouse event marked as a touch's
    // copy is dropped.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(pointers[0].pointerId, PlatformEvent::MousePointerId);
    // A mouse pixel maps to its centre, so x 10 becomes 10.5. The engine counts y from the bottom
    // of the 974 pixel high screen, so y 20 becomes 974 - 20.5 = 953.5.
    EXPECT_NEAR(pointers[0].position.x, 10.5f, 1e-3f);
    EXPECT_NEAR(pointers[0].position.y, 974.0f - 20.5f, 1e-3f);
    EXPECT_EQ(pointers[1].pointerId, 0);
    // Finger fractions scale by the screen size with no half pixel added: 0.5 * 450 = 225, and y
    // is flipped, (1 - 0.25) * 974 = 730.5.
    EXPECT_NEAR(pointers[1].position.x, 225.0f, 1e-3f);
    EXPECT_NEAR(pointers[1].position.y, 730.5f, 1e-3f);
    EXPECT_EQ(pointers[2].pointerId, 1);
    EXPECT_NEAR(pointers[2].position.y, 0.0f, 1e-3f);

    // A lifted finger's pointer id goes to the next finger down.
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERMOTION, 9, 0.1f, 0.9f));
    Step();
    pointers = Pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].type, PlatformEventType::PointerUp);
    EXPECT_EQ(pointers[0].pointerId, 0);
    EXPECT_EQ(pointers[1].type, PlatformEventType::PointerDown);
    EXPECT_EQ(pointers[1].pointerId, 0);
    EXPECT_EQ(pointers[2].type, PlatformEventType::PointerMove);
    // Finger 9 keeps the id it got on touching down, even though id 0 was freed and handed out
    // again in this frame.
    EXPECT_EQ(pointers[2].pointerId, 1);
}

TEST_F(WindowTest, WindowAndApplicationEventsReachTheEngine)
{
    // Declared before the subscriptions, whose lambdas hold it by reference, so it is destroyed
    // after them.
    std::vector<std::string> seen;
    auto focus = Application::FocusChanged().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    auto pause =
        Application::PauseChanged().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    auto memory = Application::LowMemory().Subscribe([&](Platform::Unit) { seen.push_back("low memory"); });
    auto quitting = Application::Quitting().Subscribe([&](Platform::Unit) { seen.push_back("quitting"); });

    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Step();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(loop.Engine().IsPaused());
    // Counted after the frame that paused the loop, so the next Step() is compared with an already
    // paused state.
    const auto framesWhilePaused = renderer->FrameCount();
    Step();
    EXPECT_EQ(renderer->FrameCount(), framesWhilePaused) << "a paused loop draws nothing";

    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event lowMemory{};
    lowMemory.type = SDL_APP_LOWMEMORY;
    Push(lowMemory);
    Step();
    EXPECT_FALSE(loop.Engine().IsPaused());
    EXPECT_TRUE(Application::IsFocused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(loop.Engine().QuitRequested());
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "low memory", "quitting"}));
}

TEST_F(WindowTest, PresentsEveryFrameAndFollowsTheScreensSize)
{
    const auto before = renderer->FrameCount();
    Step();
    EXPECT_EQ(renderer->FrameCount(), before + 1);
    // The new size is read after one more frame, in which the renderer picks it up.
    Screen::SetResolution(300, 600);
    Step();
    EXPECT_EQ(renderer->Width(), 300);
    EXPECT_EQ(renderer->Height(), 600);
    EXPECT_EQ(renderer->FramePixels().size(), 300u * 600u);
}

} // namespace
