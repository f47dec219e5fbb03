#pragma once

#include <optional>
#include <string>

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// The dialogs that ask the player to connect the game to a social account. Each shows its
// dialog, waits until it closes and answers the sign-in provider's ID token of the account the
// player signed in with, or none when the player went on as a guest.
class IConnectSocialAccountProgressDialogs
{
public:
    virtual ~IConnectSocialAccountProgressDialogs() = default;

    virtual Platform::Task<std::optional<std::string>> ShowDuringBoot() = 0;
    virtual Platform::Task<std::optional<std::string>> ShowAfterTutorial() = 0;
    virtual Platform::Task<std::optional<std::string>> ShowAfterAchievement() = 0;
};

} // namespace Drapo::Client::Dependencies
