#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Sprite.h"
#include "Views/Levels/BulkLevelupDialog.h"
#include "Views/Levels/LevelThresholdDialog.h"
#include "Views/Levels/LevelThresholdReward.h"
#include "Views/Levels/LevelUpDialog.h"

namespace Drapo::PresentationLayer::Views::Levels
{

// The level dialogs' templates, made in code.
class LevelDialogTemplates
{
public:
    static constexpr float LevelTweenSeconds = 0.3f;
    static constexpr float CollectTweenSeconds = 0.15f;

    // A full-screen backdrop with the header, the level in a badge ringed by sparkles, the gift
    // grid under it and the collect button at the bottom, the close button top right.
    static Platform::Engine::TypedTemplate<LevelUpDialog> LevelUp();
    // A panel with the player's level, `ThresholdSlots` level slots one under the other (each a
    // level badge, the bar with the player's and the level's values, the level's reward fan), the
    // note that more levels follow, the final closet value in the middle, and the close button.
    static Platform::Engine::TypedTemplate<LevelThresholdDialog> LevelThreshold();
    // One reward card of a level slot's fan (the "default" pool's `LevelThresholdReward`).
    static Platform::Engine::TypedTemplate<LevelThresholdReward> ThresholdReward();
    // A full-screen backdrop with a turning badge and the claiming message.
    static Platform::Engine::TypedTemplate<BulkLevelupDialog> BulkLevelup();
    // The closet-value icon, the first sprite of the value labels' sheet.
    static Platform::Engine::Sprite ClosetIcon();

    static constexpr int ThresholdSlots = 3;
};

} // namespace Drapo::PresentationLayer::Views::Levels
