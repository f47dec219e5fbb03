#pragma once

#include "Framework/Configs/BuildSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Rendering/EngineHost.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::CompositionRoot
{

// What this run was started with, kept by the composition root for its installers: the command
// line's options and the build settings file outside the repository. Installers read them from
// here (bound in the container once there is one), never from a global: the endpoint settings
// take the server address, where none means the built-in default; a service that needs a secret
// takes its section of the build settings. Immutable once made.
class LaunchOptions
{
public:
    LaunchOptions(Platform::Engine::EngineHostOptions commandLine, Framework::Configs::BuildSettings settings);

    // Reads the build settings file that the command line names, else the one the environment or
    // the user's configuration folder names (see BuildSettings::Locate), writing its lines to
    // `logger` (the default logger when null).
    static LaunchOptions FromCommandLine(const Platform::Engine::EngineHostOptions& commandLine,
                                         std::shared_ptr<Platform::ILogger> logger = nullptr);

    // The game server's address from --server; none when the command line names none (the
    // built-in default then applies).
    std::optional<std::string> ServerAddress() const;
    // The private data folder from --data-dir; empty for the application's own place.
    const std::string& DataFolder() const { return _commandLine.dataFolder; }
    bool Headless() const { return _commandLine.headless; }

    const Platform::Engine::EngineHostOptions& CommandLine() const { return _commandLine; }
    const Framework::Configs::BuildSettings& BuildSettings() const { return _settings; }

private:
    Platform::Engine::EngineHostOptions _commandLine;
    Framework::Configs::BuildSettings _settings;
};

} // namespace Drapo::CompositionRoot
