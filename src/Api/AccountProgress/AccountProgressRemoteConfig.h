#pragma once

#include "Api/Client/IFeatureFlags.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::AccountProgress
{

// Which level-ups offer saving progress.
struct ConnectToSocialProgressOnLevelUpRemoteConfig
{
    bool Enabled = true;
    std::vector<int32_t> Levels{3, 6};
    int32_t LevelStep = 2;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Enabled", &ConnectToSocialProgressOnLevelUpRemoteConfig::Enabled),
            Field("Levels", &ConnectToSocialProgressOnLevelUpRemoteConfig::Levels),
            Field("LevelStep", &ConnectToSocialProgressOnLevelUpRemoteConfig::LevelStep),
        };
    }
};

// The remote setting "AccountProgress": how and when progress is saved to a social account. A
// member the remote text leaves out keeps its default.
struct AccountProgressRemoteConfig
{
    // "DuringBoot" or "AfterTutorial".
    std::string WhenConnectNewGameToSocialProgress = "DuringBoot";
    int32_t LevelToStartShowSaveProgressInSettings = 3;
    ConnectToSocialProgressOnLevelUpRemoteConfig ConnectToSocialProgressOnLevelUp;
    // "Apple", "Google", "Facebook": providers whose buttons are hidden.
    std::vector<std::string> DisabledSignInProviders;
    bool EnableContinueAsGuest = true;

    // `AfterTutorial` for exactly "AfterTutorial", `DuringBoot` for any other text.
    Client::Dependencies::NewGameSocialProgressConnectionOpportunity WhenConnectNewGameToSocialProgressParsed() const
    {
        return WhenConnectNewGameToSocialProgress == "AfterTutorial"
                   ? Client::Dependencies::NewGameSocialProgressConnectionOpportunity::AfterTutorial
                   : Client::Dependencies::NewGameSocialProgressConnectionOpportunity::DuringBoot;
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("WhenConnectNewGameToSocialProgress", &AccountProgressRemoteConfig::WhenConnectNewGameToSocialProgress),
            Field("LevelToStartShowSaveProgressInSettings",
                  &AccountProgressRemoteConfig::LevelToStartShowSaveProgressInSettings),
            Field("ConnectToSocialProgressOnLevelUp", &AccountProgressRemoteConfig::ConnectToSocialProgressOnLevelUp),
            Field("DisabledSignInProviders", &AccountProgressRemoteConfig::DisabledSignInProviders),
            Field("EnableContinueAsGuest", &AccountProgressRemoteConfig::EnableContinueAsGuest),
        };
    }
};

} // namespace Drapo::ApplicationLayer::AccountProgress
