/*
 * Answers each save-progress prompt as if the player had chosen nothing. The prompts differ only
 * in the name they pass to None, which reports the call and returns a finished task with an empty
 * optional.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Client/IConnectSocialAccountProgressDialogs.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the save-progress dialogs until they are built: the player picks no account.
class ConnectSocialAccountProgressDialogsPlaceholder final : public Placeholder,
                                                             public Client::Dependencies::IConnectSocialAccountProgressDialogs
{
public:
    explicit ConnectSocialAccountProgressDialogsPlaceholder(
        std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IConnectSocialAccountProgressDialogs", std::move(loggerProvider))
    {
    }

    Platform::Task<std::optional<std::string>> ShowDuringBoot() override { return None("ShowDuringBoot"); }
    Platform::Task<std::optional<std::string>> ShowAfterTutorial() override { return None("ShowAfterTutorial"); }
    Platform::Task<std::optional<std::string>> ShowAfterAchievement() override { return None("ShowAfterAchievement"); }

private:
    Platform::Task<std::optional<std::string>> None(std::string_view operation)
    {
        Called(operation);
        // The result is nullopt, which differs from an optional holding an empty string:
        // has_value() is false, so callers must test it before reading the choice.
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
