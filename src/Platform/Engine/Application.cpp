/*
 * Resolves and caches the application's data and assets folders, opens web addresses after a
 * policy check, and forwards lifecycle queries and events to the running engine. The folder
 * methods share one mutex-guarded state: the command line is parsed into it first, the first
 * request for a folder fills it, and Reset empties it. The frame rate and the URL opener are plain
 * globals outside that lock. An address goes through IsUrlAllowed, then to the replaced opener or
 * to a spawned xdg-open.
 */
#include "Platform/Engine/Application.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Engine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

// Set by the build for this file only (see CMakeLists.txt).
#ifndef DRAPO_PRODUCT_NAME
#define DRAPO_PRODUCT_NAME "drapo"
#endif
#ifndef DRAPO_VERSION
#define DRAPO_VERSION "0.0.0"
#endif
#ifndef DRAPO_DEFAULT_ASSETS_DIR
#define DRAPO_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Platform::Engine
{

namespace
{

namespace fs = std::filesystem;

// Every field is read and written under the mutex. An empty optional means that the option was not
// given or that the folder is not resolved yet.
struct State
{
    std::mutex mutex;
    std::optional<std::string> dataDirOption;
    std::optional<std::string> dataPath;
    std::optional<std::string> assetsPath;
};

State& GetState()
{
    // A function-local static is built on first use, and the language makes that thread-safe, so
    // the state is ready whichever caller comes first.
    static State state;
    return state;
}

std::optional<std::string> Environment(const char* name)
{
    // A variable set to an empty text counts as unset, so callers fall through to their next
    // source.
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::string HomeFolder()
{
    if (auto home = Environment("HOME"))
        return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r stores its strings in the buffer, so pw_dir lives only as long as the buffer
    // does; the return copies it into a string. A missing entry gives 0 with a null result, hence
    // the second test.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    throw IOException("No home folder to keep the application's data in: set DRAPO_DATA_DIR or --data-dir");
}

// The data folder, and whether the player named it (command line or environment) rather than
// the application choosing its own place.
std::pair<fs::path, bool> ResolveDataFolder(const std::optional<std::string>& option)
{
    // An empty value, as from "--data-dir=", does not count as named and lets the environment
    // decide.
    if (option && !option->empty())
        return {*option, true};
    if (auto fromEnvironment = Environment("DRAPO_DATA_DIR"))
        return {*fromEnvironment, true};
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base-directory rules say.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return {fs::path(*xdg) / DRAPO_PRODUCT_NAME, false};
    return {fs::path(HomeFolder()) / ".local" / "share" / DRAPO_PRODUCT_NAME, false};
}

// Creates the folder and its missing parents, each accessible to its owner only. An existing
// folder of the application's own choosing that others may enter is narrowed to its owner; one
// the player named may be a folder of theirs (their home) and is left as it is: the returned
// warning says so (logged by the caller, outside the state's lock).
std::optional<std::string> CreatePrivateFolder(const fs::path& folder, bool named)
{
    fs::path current;
    bool createdLast = false;
    // Grows the path one part at a time: for /home/u/.local it tries /, /home, /home/u and then
    // /home/u/.local. Parts that exist answer EEXIST and are passed over with their modes
    // untouched.
    for (const auto& part : folder)
    {
        current /= part;
        // Cleared for each part, so after the loop it tells only whether the last one, the folder
        // itself, was made here.
        createdLast = false;
        if (::mkdir(current.c_str(), 0700) == 0)
        {
            // The umask may have taken the owner's bits away.
            ::chmod(current.c_str(), 0700);
            createdLast = true;
            continue;
        }
        if (errno != EEXIST)
            throw IOException("Cannot create the data folder " + current.string() + ": " +
                              std::strerror(errno));
    }
    std::error_code error;
    // EEXIST is also the answer for a plain file of that name, so the kind is checked here. The
    // error_code overload returns false on failure instead of throwing.
    if (!fs::is_directory(folder, error))
        throw IOException("The data folder " + folder.string() + " is not a folder");
    if (createdLast)
        return std::nullopt;
    // The mode is read and changed through one descriptor, so both steps act on the same folder
    // even if the path is replaced in between.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> warning;
    struct stat info
    {
    };
    // 077 selects the group and other bits: mode 0755 leaves 055 and counts as open. Masking with
    // 07700 below then gives 0700, keeping the owner's and the special bits.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0)
    {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        if (named)
            warning = "The data folder " + folder.string() + " is open to other users (mode " + mode +
                      "); it was named at start and is left as it is, but the files made in it are private";
        else if (::fchmod(fd, info.st_mode & 07700) != 0)
            warning = "Cannot make the data folder " + folder.string() + " private (mode " + mode +
                      "): " + std::strerror(errno);
    }
    ::close(fd);
    return warning;
}

std::optional<fs::path> ExecutableFolder()
{
    // On Linux this link names the running program's file, whatever the working directory is.
    std::error_code error;
    auto executable = fs::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return std::nullopt;
    return executable.parent_path();
}

fs::path ResolveAssetsFolder()
{
    if (auto fromEnvironment = Environment("DRAPO_ASSETS_DIR"))
        return fs::absolute(*fromEnvironment).lexically_normal();
    if (auto folder = ExecutableFolder())
    {
        std::error_code error;
        // Climbs from the executable's folder: for /src/build/bin it tries /src/build/bin/assets,
        // /src/build/assets, /src/assets and /assets. The parent of the root is the root itself,
        // so the equality test is what ends the climb there.
        for (fs::path at = *folder; !at.empty(); at = at.parent_path())
        {
            if (fs::is_directory(at / "assets", error))
                return at / "assets";
            if (at == at.parent_path())
                break;
        }
    }
    return fs::path(DRAPO_DEFAULT_ASSETS_DIR);
}

} // namespace

const char* RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform)
    {
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void Application::SetCommandLine(int argc, const char* const* argv)
{
    std::optional<std::string> dataDir;
    const std::string_view option = "--data-dir";
    // Starts at 1 to skip the program name. The last occurrence wins, and a final "--data-dir"
    // with nothing after it is ignored. In the joined form the next character must be '=', so
    // "--data-directory=x" does not match.
    for (int i = 1; i < argc; ++i)
    {
        std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (argument == option && i + 1 < argc && argv[i + 1] != nullptr)
            dataDir = argv[++i];
        else if (argument.starts_with(option) && argument.size() > option.size() &&
                 argument[option.size()] == '=')
            dataDir = std::string(argument.substr(option.size() + 1));
    }
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // Replaces the earlier option even when this command line has none, and drops the cached path
    // so that the next request resolves it again.
    state.dataDirOption = std::move(dataDir);
    state.dataPath.reset();
}

std::string Application::PersistentDataPath()
{
    auto& state = GetState();
    std::optional<std::string> warning;
    std::string path;
    {
        std::lock_guard lock(state.mutex);
        if (!state.dataPath)
        {
            auto [resolved, named] = ResolveDataFolder(state.dataDirOption);
            // Made absolute before it is cached, so a later change of the working directory does
            // not move the folder.
            fs::path folder = fs::absolute(resolved).lexically_normal();
            // A trailing separator would leave an empty last part; the folder's own name is wanted.
            if (!folder.has_filename() && folder.has_parent_path())
                folder = folder.parent_path();
            warning = CreatePrivateFolder(folder, named);
            // Stored only after the folder was made: if that throws, the cache stays empty and the
            // next call tries again.
            state.dataPath = folder.string();
        }
        path = *state.dataPath;
    }
    // NOTE: outside the lock: the file log asks for this very folder.
    if (warning)
        DefaultLogger().LogWarning("Application", *warning);
    return path;
}

std::string Application::StreamingAssetsPath()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.assetsPath)
        state.assetsPath = ResolveAssetsFolder().string();
    return *state.assetsPath;
}

std::string Application::Version()
{
    return DRAPO_VERSION;
}

std::string Application::ProductName()
{
    return DRAPO_PRODUCT_NAME;
}

RuntimePlatform Application::Platform()
{
    // The client plays the Android build's part: every platform name it stores or sends, and
    // every choice made by platform, stays as the server and the stored settings know them. The
    // machine's own facts (model, system, memory, disk) come from `Device`.
    return RuntimePlatform::Android;
}

std::string Application::PlatformName()
{
    return RuntimePlatformName(Platform());
}

namespace
{

constexpr int DefaultTargetFrameRate = 60;

int g_targetFrameRate = DefaultTargetFrameRate;
std::function<void(const std::string&)> g_urlOpener;

bool IsLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "[::1]")
        return true;
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    for (char c : host.substr(4))
    {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 2;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Starts xdg-open with the address as its one argument, and reaps it on a thread of its own so
// that the frame loop never waits for the desktop.
void SpawnOpener(const std::string& url)
{
    // posix_spawnp takes mutable char pointers, so both texts are local strings that live until it
    // returns. It searches PATH and returns the error number itself.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, ::environ);
    if (error != 0)
    {
        DefaultLogger().LogError("Application", "Cannot start xdg-open: " + std::string(std::strerror(error)));
        return;
    }
    // Without the wait, the finished child would stay a zombie. The pid is captured by value
    // because this function returns first, and a wait interrupted by a signal is repeated.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}

} // namespace

int Application::TargetFrameRate()
{
    return g_targetFrameRate;
}

void Application::SetTargetFrameRate(int value)
{
    g_targetFrameRate = value;
}

bool Application::IsUrlAllowed(std::string_view url)
{
    for (char c : url)
    {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
        // and be refused as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    }
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return false;
    std::string_view host = authority;
    // An IPv6 host contains colons, so it is cut after its bracket: "[::1]:8080" gives "[::1]".
    // Other hosts end at the port's colon.
    if (host.starts_with('['))
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    else
        host = host.substr(0, host.find(':'));
    if (host.empty())
        return false;
    if (scheme == "https")
        return true;
    return scheme == "http" && IsLoopbackHost(Lower(host));
}

void Application::SetUrlOpener(std::function<void(const std::string& url)> opener)
{
    g_urlOpener = std::move(opener);
}

std::function<void(const std::string& url)> Application::UrlOpener()
{
    return g_urlOpener;
}

void Application::OpenURL(const std::string& url)
{
    // Checked ahead of the choice of opener, so a replaced opener also receives only accepted
    // addresses.
    if (!IsUrlAllowed(url))
        throw ArgumentException("The address is refused by the URL policy. (Parameter 'url')");
    if (g_urlOpener)
        g_urlOpener(url);
    else
        SpawnOpener(url);
}

bool Application::RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierCallback& callback)
{
    if (callback)
        callback(std::string(), false, "Advertising identifier is not available");
    return true;
}

void Application::Reset()
{
    // These two globals are main-thread data and need no lock. Folders already made on disk stay
    // there; only the remembered paths go.
    g_targetFrameRate = DefaultTargetFrameRate;
    g_urlOpener = nullptr;
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.dataDirOption.reset();
    state.dataPath.reset();
    state.assetsPath.reset();
}

bool Application::IsFocused()
{
    // From here down each method asks the running engine anew on every call and keeps nothing
    // itself.
    return Engine::Require().IsFocused();
}

Rx::Observable<bool> Application::FocusChanged()
{
    return Engine::Require().FocusChanged();
}

Rx::Observable<bool> Application::PauseChanged()
{
    return Engine::Require().PauseChanged();
}

Rx::Observable<Unit> Application::Quitting()
{
    return Engine::Require().Quitting();
}

Rx::Observable<Unit> Application::LowMemory()
{
    return Engine::Require().LowMemory();
}

Rx::Observable<std::string> Application::DeepLinkActivated()
{
    return Engine::Require().DeepLinkActivated();
}

std::string Application::AbsoluteUrl()
{
    return Engine::Require().AbsoluteUrl();
}

void Application::Quit()
{
    Engine::Require().Quit();
}

} // namespace Platform::Engine
