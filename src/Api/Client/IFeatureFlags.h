#pragma once

namespace Drapo::Client::Dependencies
{

// When a new player is first asked to connect the game to a social account.
enum class NewGameSocialProgressConnectionOpportunity
{
    DuringBoot = 0,
    AfterTutorial = 1,
};

// The account flows' remote switches, read anew on every access.
class IFeatureFlags
{
public:
    virtual ~IFeatureFlags() = default;

    virtual NewGameSocialProgressConnectionOpportunity WhenConnectSocialProgressForNewGame() const = 0;
};

} // namespace Drapo::Client::Dependencies
