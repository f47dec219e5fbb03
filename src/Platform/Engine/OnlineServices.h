#pragma once

#include "Platform/Tasks/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine
{

// The options given to the engine vendor's online services at their start, by name.
class InitializationOptions
{
public:
    InitializationOptions& SetOption(std::string name, std::string value);
    std::optional<std::string> GetOption(std::string_view name) const;
    const std::map<std::string, std::string, std::less<>>& Options() const { return _options; }

private:
    std::map<std::string, std::string, std::less<>> _options;
};

enum class ServicesInitializationState
{
    Uninitialized = 0,
    Initializing = 1,
    Initialized = 2,
};

// Stand-in for the engine vendor's online services: the game starts them once per boot with its
// options. Here the start completes at once; tests replace what it does (to see the options, to
// make it slow or fail). Main thread only.
class OnlineServices
{
public:
    using Initializer = std::function<Task<>(const InitializationOptions& options)>;

    // Starts the services; the task fails as the start fails.
    static Task<> InitializeAsync(InitializationOptions options);
    static ServicesInitializationState State();

    // Replaces what a start does; null puts back the start that completes at once.
    static void SetInitializer(Initializer initializer);
    // The start set, or null for the one that completes at once.
    static Initializer CurrentInitializer();
    // Back to uninitialized with the default start (test fixtures).
    static void Reset();
};

} // namespace Platform::Engine
