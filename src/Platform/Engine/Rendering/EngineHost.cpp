/*
 * Turns the command line into options and drives the engine's frame loop to an exit status. Main
 * parses and hands over to Run, which owns the engine, renderer and window and paces the frames.
 * Signals only raise a flag that the loop turns into a quit event. StartFrameCount and BootEnded,
 * called on the main thread during a frame, talk to the loop through the counters below, which Run
 * resets before its first frame.
 */
#include "Platform/Engine/Rendering/EngineHost.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Rendering/ScreenCapture.h"
#include "Platform/Engine/Rendering/Window.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <signal.h>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform::Engine
{

namespace
{

constexpr int MaxFrames = 100'000'000;

// A handler can interrupt the loop at any instruction; this is a type the language lets it write.
volatile sig_atomic_t g_signalled = 0;
// The frame from which --screenshot-frame counts (main thread only).
int g_currentFrame = 0;
int g_countStart = 0;
bool g_countStarted = false;
// The frame at whose end the run quits because the boot has ended (0: none yet).
int g_bootEndFrame = 0;
// Copy of the run's option, since BootEnded receives no options; 0 sets no end.
int g_framesAfterBoot = 0;
// The frame in which the boot's end was first reported (0: not yet).
int g_bootEndedInFrame = 0;

constexpr const char* LogTag = "EngineHost";

std::string Milliseconds(std::chrono::steady_clock::duration duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double, std::milli>(duration).count());
    return text;
}

// Does nothing but raise the flag, as very little is allowed inside a handler. Several signals
// before the loop looks become one request.
void OnSignal(int)
{
    g_signalled = 1;
}

// SIGINT and SIGTERM become a quit request while the loop runs; the previous handlers come back
// after it.
class SignalScope
{
public:
    // The flag is cleared before the handlers go in, so a signal arriving just after is not lost.
    SignalScope()
    {
        g_signalled = 0;
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &_previousInt);
        sigaction(SIGTERM, &action, &_previousTerm);
    }
    ~SignalScope()
    {
        sigaction(SIGINT, &_previousInt, nullptr);
        sigaction(SIGTERM, &_previousTerm, nullptr);
    }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    struct sigaction _previousInt = {};
    struct sigaction _previousTerm = {};
};

// The whole text must be consumed: "12x" parses as 12 but stops at the x and is refused, as are an
// empty text, "0" and a number too large for an int.
int ReadFrames(std::string_view option, std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MaxFrames)
        throw ArgumentException(std::string(option) + " takes a whole number from 1 to " +
                                std::to_string(MaxFrames) + ", not '" + std::string(text) + "'");
    return value;
}

} // namespace

const char* EngineHostOptions::Usage()
{
    return "usage: drapo [--server URL] [--settings PATH] [--data-dir PATH] [--headless] [--frames N]"
           " [--frames-after-boot N] [--screenshot PATH] [--screenshot-frame N] [--uncapped]\n";
}

// Accepts both "--frames 10" and "--frames=10". When an option is repeated, the last one wins.
EngineHostOptions EngineHostOptions::Parse(int argc, const char* const* argv)
{
    EngineHostOptions options;
    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--settings=a=b" keeps "a=b" as its value.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos)
        {
            inlineValue = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // Moves `i` past the value it takes, so it must be called once at most per option. An
        // empty inline value, as in "--settings=", is returned as it is and does not take the next
        // argument.
        auto value = [&]() -> std::string
        {
            if (inlineValue)
                return std::string(*inlineValue);
            if (i + 1 >= argc)
                throw ArgumentException(std::string(arg) + " needs a value");
            return argv[++i];
        };
        auto flag = [&]
        {
            if (inlineValue)
                throw ArgumentException(std::string(arg) + " takes no value");
        };
        if (arg == "--server")
            options.serverAddress = value();
        else if (arg == "--settings")
            options.settingsPath = value();
        else if (arg == "--data-dir")
            options.dataFolder = value();
        else if (arg == "--headless")
            flag(), options.headless = true;
        else if (arg == "--frames")
            options.frameLimit = ReadFrames(arg, value());
        else if (arg == "--frames-after-boot")
            options.framesAfterBoot = ReadFrames(arg, value());
        else if (arg == "--screenshot")
            options.screenshotPath = value();
        else if (arg == "--screenshot-frame")
            options.screenshotFrame = ReadFrames(arg, value());
        else if (arg == "--uncapped")
            flag(), options.uncapped = true;
        else if (arg == "--help" || arg == "-h")
            flag(), options.help = true;
        else
            throw ArgumentException("Unknown option '" + std::string(arg) + "'");
    }
    return options;
}

// Returns 0 after a normal quit and 1 when the window, the start hook, the root scene's set-up or
// a screenshot failed.
int EngineHost::Run(const EngineHostOptions& options, const StartHook& start)
{
    MainThread::Bind();
    if (!options.dataFolder.empty())
    {
        const char* arguments[] = {"drapo", "--data-dir", options.dataFolder.c_str()};
        Application::SetCommandLine(3, arguments);
    }

    int status = 0;
    const auto runStart = std::chrono::steady_clock::now();
    {
        // Declared first, so destroyed last: the handlers stay in place while the window, renderer
        // and engine are torn down, in that order.
        SignalScope signals;
        Engine engine;
        FrameRenderer renderer(engine);
        std::unique_ptr<Window> window;
        // A failure here sets the status that the loop tests, so no frame runs, yet the clean-up
        // below still does.
        try
        {
            if (!options.headless)
                window = std::make_unique<Window>(engine, renderer);
            if (start)
                start(engine, options);
        }
        catch (...)
        {
            DefaultLogger().LogException(std::current_exception());
            status = 1;
        }

        // A failed capture does not throw out of the loop; the status it sets stops the next
        // frame.
        auto writeScreenshot = [&options, &status]
        {
            try
            {
                ScreenCapture::CaptureScreenshot(options.screenshotPath);
            }
            catch (...)
            {
                DefaultLogger().LogException(std::current_exception());
                status = 1;
            }
        };
        bool screenshotTaken = false;
        g_countStart = 0;
        // A run that shows a start-up scene first counts from StartFrameCount only: the frames of
        // the start-up scene are not those of the screen the count is for.
        g_countStarted = status != 0 || engine.Scenes().StartUpScene() == nullptr;
        g_bootEndFrame = 0;
        g_bootEndedInFrame = 0;
        g_framesAfterBoot = options.framesAfterBoot;
        // The root scene's activation (the frame in which no start-up scene shows any more) and
        // the longest frame since; both are logged, with the boot's end, for benchmarks.
        int activationFrame = 0;
        std::chrono::steady_clock::time_point activationStart;
        std::chrono::steady_clock::duration longestFrame{};
        auto next = std::chrono::steady_clock::now();
        for (int frame = 1; status == 0; ++frame)
        {
            g_currentFrame = frame;
            // Looked at once per frame, so a signal during a frame takes effect in the next.
            // Clearing the flag first lets a later signal ask again.
            if (g_signalled != 0)
            {
                g_signalled = 0;
                engine.QueuePlatformEvent(PlatformEvent::QuitRequest());
            }
            // The last frame of a limited run quits at its end, as a quit request would.
            if ((options.frameLimit > 0 && frame >= options.frameLimit) ||
                (g_bootEndFrame > 0 && frame >= g_bootEndFrame))
                engine.Quit();
            const auto frameStart = std::chrono::steady_clock::now();
            engine.RunFrame();
            const auto frameEnd = std::chrono::steady_clock::now();
            // Checked after the frame but timed from its start, so the activating frame counts in
            // full. Without a start-up scene this is frame 1.
            if (activationFrame == 0 && engine.Scenes().StartUpScene() == nullptr)
            {
                activationFrame = frame;
                activationStart = frameStart;
                DefaultLogger().Log(LogType::Log, LogTag,
                                    "The root scene is active in frame " + std::to_string(frame) + ", " +
                                        Milliseconds(frameStart - runStart) + " ms after the run's start");
            }
            // Updated before the boot's end is logged, so that the frame ending the boot is
            // included.
            if (activationFrame != 0)
                longestFrame = std::max(longestFrame, frameEnd - frameStart);
            // True only in the frame that first reported the boot's end. Activation in frame 5 and
            // the end in frame 12 are logged as 8 frames.
            if (g_bootEndedInFrame == frame && activationFrame != 0)
                DefaultLogger().Log(LogType::Log, LogTag,
                                    "The boot has ended in frame " + std::to_string(frame) + ": " +
                                        std::to_string(frame - activationFrame + 1) + " frames and " +
                                        Milliseconds(frameEnd - activationStart) +
                                        " ms since the root scene's activation, the longest frame " +
                                        Milliseconds(longestFrame) + " ms");
            if (engine.Scenes().RootSetupFailure())
            {
                DefaultLogger().Log(LogType::Error, "The root scene could not be set up; the run ends.");
                status = 1;
                break;
            }
            // With a count started in frame 40 and a screenshot frame of 5, the picture is taken
            // after frame 45.
            if (!screenshotTaken && options.screenshotFrame > 0 && !options.screenshotPath.empty() && g_countStarted &&
                frame - g_countStart >= options.screenshotFrame)
            {
                screenshotTaken = true;
                writeScreenshot();
            }
            // Tested after the frame and its capture: with a limit of 10, Quit is called ahead of
            // frame 10, which still runs and can be captured.
            if (engine.QuitRequested())
                break;
            const int rate = Application::TargetFrameRate();
            const auto now = std::chrono::steady_clock::now();
            // Moving the deadline along keeps pacing from starting with a stale one if a rate is
            // set later.
            if (options.uncapped || rate <= 0)
            {
                next = now;
                continue;
            }
            // Steps from the previous deadline, not from now, so sleeping slightly too long does
            // not add up. At a rate of 60 the step is about 16.7 ms, and a 10 ms frame sleeps for
            // the remaining 6.7.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now; // running late: no catching up with a burst of frames
        }

        // A run that ended before its screenshot frame still gets one picture, taken while the
        // engine and window exist.
        if (status == 0 && !screenshotTaken && !options.screenshotPath.empty())
            writeScreenshot();
        // Zero marks that no frame loop is running, which StartFrameCount and BootEnded both test.
        g_currentFrame = 0;
        g_framesAfterBoot = 0;
        window.reset();
    }
    // Comes after the block, once the engine and renderer are destroyed.
    Font::CloseAll();
    return status;
}

// Calling it again restarts the count from the current frame. Outside the loop it leaves the count
// stopped.
void EngineHost::StartFrameCount()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    g_countStart = g_currentFrame;
    g_countStarted = g_currentFrame != 0;
}

// Only the first call in a run counts. Reported in frame 100 with 30 frames after boot, the run
// quits at the end of frame 130.
void EngineHost::BootEnded()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (g_currentFrame == 0 || g_bootEndedInFrame != 0)
        return;
    g_bootEndedInFrame = g_currentFrame;
    if (g_framesAfterBoot > 0)
        g_bootEndFrame = g_currentFrame + g_framesAfterBoot;
}

// Returns 2 for a bad command line, with the message and usage on stderr, and 0 for help, on
// stdout. Help is acted on only once the whole line has parsed, so a bad option beside it still
// gives 2.
int EngineHost::Main(int argc, const char* const* argv, const StartHook& start)
{
    EngineHostOptions options;
    try
    {
        options = EngineHostOptions::Parse(argc, argv);
    }
    catch (const Exception& e)
    {
        std::fprintf(stderr, "drapo: %s\n%s", e.Message().c_str(), EngineHostOptions::Usage());
        return 2;
    }
    if (options.help)
    {
        std::fputs(EngineHostOptions::Usage(), stdout);
        return 0;
    }
    return Run(options, start);
}

} // namespace Platform::Engine
