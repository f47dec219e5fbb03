#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// The platforms the system's code tells apart (values as the engine numbers them).
enum class RuntimePlatform
{
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};

const char* RuntimePlatformName(RuntimePlatform platform);

// Static facts about the running application (its folders, version, name and platform) and its
// events (focus, pause, quit, low memory, deep links).
//
// Folders are resolved once, on first use, and kept until `Reset`; the facts are safe on any
// thread. The events and `Quit` belong to the running engine: main thread only, and a call
// without an engine throws InvalidOperationException. The engine delivers the events in the
// event phase of a frame (see Engine.h), in the order the platform reported them.
class Application
{
public:
    // Takes the engine's own options from the command line: `--data-dir <path>` (or
    // `--data-dir=<path>`). Other arguments are left to their readers. Call before the first use
    // of a folder.
    static void SetCommandLine(int argc, const char* const* argv);

    // The private folder for the application's files (stored settings, caches, tokens): the
    // command-line `--data-dir`, else the environment variable DRAPO_DATA_DIR, else
    // `$XDG_DATA_HOME/drapo`, else `~/.local/share/drapo`. An absolute path; the folder and any
    // missing parents are created accessible to their owner only (0700). An existing folder of
    // the application's choosing is narrowed to 0700; one named by the option or the variable is
    // left as it is, with a warning when others may enter it. Throws IOException when the folder
    // cannot be made.
    static std::string PersistentDataPath();

    // The read-only folder of files shipped with the application (fallback configuration,
    // default translation sheet): the environment variable DRAPO_ASSETS_DIR, else the first
    // `assets` folder found beside the executable or above it (a build tree lies inside the
    // source tree), else the source tree's `assets` folder as the build recorded it.
    static std::string StreamingAssetsPath();

    // The application's version text, as the build project declares it ("1.0.0").
    static std::string Version();
    // The application's name ("drapo"), which also names its default data folder.
    static std::string ProductName();
    // The platform the application runs as: Android, whose build this client stands for (the
    // machine's own facts are `Device`'s).
    static RuntimePlatform Platform();
    // The platform's name as the engine writes it ("Android").
    static std::string PlatformName();

    // Always false: this build never runs inside an editor.
    static bool IsEditor() { return false; }

    // The frame rate the host paces its loop by: 60 unless set; 0 or less runs frames as fast as
    // it can. Main thread only.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int value);

    // Opens an address with the desktop's handler (the store page, a help page). The address is
    // checked first by the URL policy (`IsUrlAllowed`), and refused with an ArgumentException
    // before anything starts; then the opener runs it: by default `xdg-open` started with the
    // address as its one argument (posix_spawnp, never through a shell), not waited for. A failed
    // start is logged. Main thread only.
    static void OpenURL(const std::string& url);
    // The URL policy of opened addresses: https to any host, http only to loopback hosts
    // (localhost, 127.x.x.x, [::1]); a host, and no spaces or control characters.
    static bool IsUrlAllowed(std::string_view url);
    // Replaces the opener of accepted addresses (tests); null puts `xdg-open` back.
    static void SetUrlOpener(std::function<void(const std::string& url)> opener);
    // The opener set, or null for `xdg-open`.
    static std::function<void(const std::string& url)> UrlOpener();

    // The platform's answer about the device's advertising identifier: the identifier, whether
    // the player allows ad tracking, and an error text (empty when none).
    using AdvertisingIdentifierCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
    // Asks for the device's advertising identifier; false when the platform cannot be asked. This
    // platform has no advertising identifier: the callback runs at once, inside the call, with an
    // empty identifier, tracking off and the error "Advertising identifier is not available", and
    // the answer is true.
    static bool RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierCallback& callback);

    // Forgets the command line, the resolved folders, the target frame rate and a replaced URL
    // opener (test fixtures).
    static void Reset();

    // Whether the application has the input focus (true until the platform says otherwise).
    static bool IsFocused();
    // Focus gained (true) or lost (false).
    static Rx::Observable<bool> FocusChanged();
    // The application went to the background (true; the loop stops after this event) or came
    // back (false; the loop runs again before this event).
    static Rx::Observable<bool> PauseChanged();
    // The application is about to end (after `Quit` or the platform's quit request), once.
    static Rx::Observable<Unit> Quitting();
    static Rx::Observable<Unit> LowMemory();
    // The application was opened with an address while running.
    static Rx::Observable<std::string> DeepLinkActivated();
    // The address the application was opened with, then that of the last deep link ("" when none).
    static std::string AbsoluteUrl();
    // Asks the application to end at the end of the frame.
    static void Quit();
};

} // namespace Platform::Engine
