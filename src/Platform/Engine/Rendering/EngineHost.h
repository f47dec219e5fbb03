#pragma once

#include "Platform/Engine/Forward.h"

#include <functional>
#include <string>

namespace Platform::Engine
{

// What the command line asks of a run:
//   --server URL        the game server's address (for the composition root; the engine itself
//                       does not connect)
//   --settings PATH     the build settings file outside the repository (for the composition
//                       root, see Framework/Configs/BuildSettings.h)
//   --data-dir PATH     the private data folder (Application::PersistentDataPath)
//   --headless          no window: frames are composed off-screen only
//   --frames N          quit after N frames (N ≥ 1; without it the run lasts until a quit request)
//   --frames-after-boot N  quit N frames after the frame in which the composition root reports
//                       the end of its boot (EngineHost::BootEnded); --frames stays the cap
//   --screenshot PATH   write the last frame as a PNG file when the run ends
//   --screenshot-frame N  with --screenshot: write the N-th frame counted from the frame count's
//                       start instead (EngineHost::StartFrameCount; else the run's first frame,
//                       unless the run shows a start-up scene first); a run that ends before it
//                       writes its last frame
//   --uncapped          run frames as fast as they go, whatever the target frame rate (benchmarks)
//   --help              print the usage and exit
// Each option also reads `--name=value`.
struct EngineHostOptions
{
    std::string serverAddress;
    std::string settingsPath;
    std::string dataFolder;
    bool headless = false;
    int frameLimit = 0; // 0: no limit
    int framesAfterBoot = 0; // 0: the boot's end does not end the run
    std::string screenshotPath;
    int screenshotFrame = 0; // 0: the last frame
    bool uncapped = false;
    bool help = false;

    // ArgumentException for an unknown option, a missing value or a bad number.
    static EngineHostOptions Parse(int argc, const char* const* argv);
    static const char* Usage();
};

// Starts the engine and runs its loop: the engine on the real clock, the frame renderer, and the
// window unless headless; then `start` (the composition root's part, none for an empty root
// scene), which receives the engine and the parsed options. The run shows the root scene from
// the start, unless `start` shows a start-up scene (SceneManager::StartInStartUpScene), which
// then loads the root scene itself (its setup runs at the root scene's activation). Then frames
// follow, paced by Application::TargetFrameRate (60 a second unless set; none with 0 or less, or
// with --uncapped), until a quit request (closing the window, SIGINT or SIGTERM,
// Application::Quit) or the frame limit, which quits at the end of the last frame, so `Quitting`
// is given in both cases. At the end the screenshot is written (unless --screenshot-frame took
// it earlier), and the window, the renderer and the engine end in that order. A root scene whose
// setup throws (SceneManager::RootSetupFailure) ends the run after that frame with status 1.
// The host logs (tag "EngineHost") the frame in which the root scene became active (no start-up
// scene shows any more) with the time since the run's start, and the frame in which the boot's
// end was reported with the frames, the time and the longest frame since that activation.
//
// Main thread only (the caller's thread becomes the main thread).
class EngineHost
{
public:
    using StartHook = std::function<void(Engine& engine, const EngineHostOptions& options)>;

    // The run's exit status: 0 after a quit, 1 when the window cannot open, `start` throws, the
    // root scene's setup throws or the screenshot cannot be written (each logged).
    static int Run(const EngineHostOptions& options, const StartHook& start = {});
    // Parses the command line and runs: the usage and status 2 for a bad command line, the
    // usage and 0 for --help, else Run's status.
    static int Main(int argc, const char* const* argv, const StartHook& start = {});
    // Restarts the count of --screenshot-frame at the next frame (the composition root calls it
    // when its loading screen starts). Main thread only; nothing without a running host.
    static void StartFrameCount();
    // Tells the host that the boot has ended: logged at the end of the frame, and with
    // --frames-after-boot N the run quits at the end of the N-th frame after the current one.
    // Only the first call of a run counts. Main thread only; nothing without a running host.
    static void BootEnded();
};

} // namespace Platform::Engine
