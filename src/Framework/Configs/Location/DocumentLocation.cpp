#include "Framework/Configs/Location/DocumentLocation.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"

#include <filesystem>
#include <system_error>

namespace Framework::Configs::Location
{

std::string DocumentLocation::GetUri(const std::string& file, const std::string& extension)
{
    if (_documentsPath.empty())
        _documentsPath = Platform::Engine::Application::PersistentDataPath();
    std::error_code error;
    // Checked on each call, so a folder removed in the meantime is made again. Only the error left
    // by create_directories decides the failure, as that call resets the code.
    if (!std::filesystem::is_directory(_documentsPath, error))
    {
        std::filesystem::create_directories(_documentsPath, error);
        if (error)
            throw Platform::IOException("Cannot create the folder " + _documentsPath + ": " +
                                        error.message());
    }
    return "file://" + _documentsPath + "/" + GetNameWithExtension(file, extension);
}

} // namespace Framework::Configs::Location
