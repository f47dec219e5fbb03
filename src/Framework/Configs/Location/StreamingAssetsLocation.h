#pragma once

#include "Framework/Configs/Location/LocalLocation.h"
#include "Platform/Engine/Application.h"

namespace Framework::Configs::Location
{

// A file packed with the application: the streaming-assets folder, "Configs/", then the name and
// extension. On the iOS player the address starts with "file://"; elsewhere it is the path itself
// (on Android the streaming-assets path is already an address). Either form is read as a file.
class StreamingAssetsLocation final : public LocalLocation
{
public:
    explicit StreamingAssetsLocation(
        Platform::Engine::RuntimePlatform platform = Platform::Engine::Application::Platform())
        : _platform(platform)
    {
    }

    std::string GetUri(const std::string& file, const std::string& extension) override;

private:
    Platform::Engine::RuntimePlatform _platform;
};

} // namespace Framework::Configs::Location
