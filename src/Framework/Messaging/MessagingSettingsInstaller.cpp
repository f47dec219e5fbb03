/*
 * Loads the reminder settings while the bindings are installed and hands the container the
 * finished object, so no consumer touches the file. Load does not throw for a file that fails to
 * parse: whatever happens, its caller gets a non-null instance.
 */
#include "Framework/Messaging/MessagingSettingsInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Text/Json.h"

#include <fstream>
#include <iterator>

namespace Framework::Messaging
{

void MessagingSettingsInstaller::InstallBindings()
{
    Container().Bind<MessagingSettings>().FromInstance(Load(DefaultPath(), Platform::DefaultLogger()));
}

std::filesystem::path MessagingSettingsInstaller::DefaultPath()
{
    return std::filesystem::path(Platform::Engine::Application::StreamingAssetsPath()) / "Configs" / FileName;
}

std::shared_ptr<MessagingSettings> MessagingSettingsInstaller::Load(const std::filesystem::path& path,
                                                                    Platform::ILogger& logger)
{
    std::ifstream file(path, std::ios::binary);
    if (file)
    {
        // Reads through the stream buffer, so whitespace and line ends reach the parser unchanged.
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        try
        {
            // The object is allocated only from a completed parse, so a failure halfway leaves no
            // partly filled settings behind.
            return std::make_shared<MessagingSettings>(
                Platform::Text::Json::Deserialize<MessagingSettings>(text));
        }
        catch (const std::exception&)
        {
            // Falls through to the defaults.
        }
    }
    // Reached by an unopened file and by a failed parse alike; success has returned above.
    logger.LogError(LogTag,
                    "The messaging settings " + path.string() + " cannot be read; no reminder is scheduled.");
    return std::make_shared<MessagingSettings>();
}

} // namespace Framework::Messaging
