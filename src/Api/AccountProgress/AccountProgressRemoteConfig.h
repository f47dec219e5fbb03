#pragma once

#include "Api/Client/IFeatureFlags.h"
#include "Platform/Core/Nullable.h"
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
    Platform::Nullable<std::vector<int32_t>> Levels{3, 6};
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
// member the remote text leaves out keeps its default; one it gives as null reads as empty (a
// null nested setting as that setting's defaults).
struct AccountProgressRemoteConfig
{
    // "DuringBoot" or "AfterTutorial".
    Platform::Nullable<std::string> WhenConnectNewGameToSocialProgress = std::string("DuringBoot");
    int32_t LevelToStartShowSaveProgressInSettings = 3;
    Platform::Nullable<ConnectToSocialProgressOnLevelUpRemoteConfig> ConnectToSocialProgressOnLevelUp =
        Platform::EmptyValue;
    // "Apple", "Google", "Facebook": providers whose buttons are hidden.
    Platform::Nullable<std::vector<std::string>> DisabledSignInProviders = Platform::EmptyValue;
    bool EnableContinueAsGuest = true;

    // `AfterTutorial` for exactly "AfterTutorial", `DuringBoot` for any other text.
    Client::Dependencies::NewGameSocialProgressConnectionOpportunity WhenConnectNewGameToSocialProgressParsed() const
    {
        return WhenConnectNewGameToSocialProgress.Get() == "AfterTutorial"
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
