#include "Platform/Engine/Application.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Engine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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

struct State
{
    std::mutex mutex;
    std::optional<std::string> dataDirOption;
    std::optional<std::string> dataPath;
    std::optional<std::string> assetsPath;
};

State& GetState()
{
    static State state;
    return state;
}

std::optional<std::string> Environment(const char* name)
{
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
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    throw IOException("No home folder to keep the application's data in: set DRAPO_DATA_DIR or --data-dir");
}

fs::path ResolveDataFolder(const std::optional<std::string>& option)
{
    if (option && !option->empty())
        return *option;
    if (auto fromEnvironment = Environment("DRAPO_DATA_DIR"))
        return *fromEnvironment;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base-directory rules say.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / DRAPO_PRODUCT_NAME;
    return fs::path(HomeFolder()) / ".local" / "share" / DRAPO_PRODUCT_NAME;
}

// Creates the folder and its missing parents, each accessible to its owner only.
void CreatePrivateFolder(const fs::path& folder)
{
    fs::path current;
    for (const auto& part : folder)
    {
        current /= part;
        if (::mkdir(current.c_str(), 0700) == 0)
        {
            // The umask may have taken the owner's bits away.
            ::chmod(current.c_str(), 0700);
            continue;
        }
        if (errno != EEXIST)
            throw IOException("Cannot create the data folder " + current.string() + ": " +
                              std::strerror(errno));
    }
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw IOException("The data folder " + folder.string() + " is not a folder");
}

std::optional<fs::path> ExecutableFolder()
{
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
    return "Unknown";
}

void Application::SetCommandLine(int argc, const char* const* argv)
{
    std::optional<std::string> dataDir;
    const std::string_view option = "--data-dir";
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
    state.dataDirOption = std::move(dataDir);
    state.dataPath.reset();
}

std::string Application::PersistentDataPath()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.dataPath)
    {
        fs::path folder = fs::absolute(ResolveDataFolder(state.dataDirOption)).lexically_normal();
        // A trailing separator would leave an empty last part; the folder's own name is wanted.
        if (!folder.has_filename() && folder.has_parent_path())
            folder = folder.parent_path();
        CreatePrivateFolder(folder);
        state.dataPath = folder.string();
    }
    return *state.dataPath;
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

void Application::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.dataDirOption.reset();
    state.dataPath.reset();
    state.assetsPath.reset();
}

bool Application::IsFocused()
{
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
