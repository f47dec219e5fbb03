/*
 * Joins the parsed command line and the loaded build settings into one value that later code only
 * reads.
 */
#include "CompositionRoot/LaunchOptions.h"

#include <utility>

namespace Drapo::CompositionRoot
{

LaunchOptions::LaunchOptions(Platform::Engine::EngineHostOptions commandLine, Framework::Configs::BuildSettings settings)
    : _commandLine(std::move(commandLine)), _settings(std::move(settings))
{
}

LaunchOptions LaunchOptions::FromCommandLine(const Platform::Engine::EngineHostOptions& commandLine,
                                             std::shared_ptr<Platform::ILogger> logger)
{
    // The path is settled first, since `Load` takes the located file and not the command line's
    // raw option.
    auto path = Framework::Configs::BuildSettings::Locate(commandLine.settingsPath);
    return LaunchOptions(commandLine, Framework::Configs::BuildSettings::Load(path, std::move(logger)));
}

std::optional<std::string> LaunchOptions::ServerAddress() const
{
    // An empty string stands for "not given", so callers test the optional and never receive an
    // empty address.
    if (_commandLine.serverAddress.empty())
        return std::nullopt;
    return _commandLine.serverAddress;
}

} // namespace Drapo::CompositionRoot
