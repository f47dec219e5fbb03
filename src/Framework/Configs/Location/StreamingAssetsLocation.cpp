/*
 * Builds the address of a configuration file packed with the application.
 */
#include "Framework/Configs/Location/StreamingAssetsLocation.h"

#include <filesystem>

namespace Framework::Configs::Location
{

std::string StreamingAssetsLocation::GetUri(const std::string& file, const std::string& extension)
{
    // ConfigsFolder ends with a slash that the join keeps, so the name follows directly: "/a", "x"
    // and "json" give "/a/Configs/x.json".
    std::string folder =
        (std::filesystem::path(Platform::Engine::Application::StreamingAssetsPath()) / ConfigsFolder)
            .string();
    if (_platform == Platform::Engine::RuntimePlatform::IPhonePlayer)
        folder = "file://" + folder;
    return folder + GetNameWithExtension(file, extension);
}

} // namespace Framework::Configs::Location
