#pragma once

#include "Framework/Messaging/MessagingSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Installer.h"

#include <filesystem>
#include <memory>

namespace Framework::Messaging
{

// Binds the reminders' settings read from the streaming assets' "Configs/MessagingSettings.json".
// A file that is missing or does not read as the settings is an error line, and the defaults
// (localized texts, no reminders) are bound instead.
class MessagingSettingsInstaller final : public Platform::DI::Installer
{
public:
    static constexpr const char* LogTag = "MessagingSettings";
    static constexpr const char* FileName = "MessagingSettings.json";

    void InstallBindings() override;

    static std::filesystem::path DefaultPath();
    static std::shared_ptr<MessagingSettings> Load(const std::filesystem::path& path,
                                                   Platform::ILogger& logger);
};

} // namespace Framework::Messaging
