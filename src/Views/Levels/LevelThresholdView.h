#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Views/RewardsSpawn/RewardsSpawner.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Levels
{

// What one slot of the threshold dialog shows: the level, the closet value that reaches it, the
// player's value, the progress towards it (not capped at 1) and the level's rewards.
struct LevelThresholdViewModel
{
    int Level = 0;
    int ThresholdValue = 0;
    int ClosetValue = 0;
    float Progress = 0.0f;
    std::vector<Shared::Models::Rewards::Responses::RewardModel> Rewards;
};

// One level slot: the bar (optional), the level, the player's value (optional) and the level's
// value, both after the closet icon of the labels' sprite sheet, over the fan of rewards.
class LevelThresholdView : public Framework::Core::Views::BaseView
{
public:
    // The closet icon (the label's first sprite, tinted like its text), then the value with group
    // separators and no decimals.
    static constexpr const char* ValueFormat = "<sprite=0 tint=1>{0:N0}";

    Platform::Engine::Ref<Platform::Engine::Slider> slider;
    Platform::Engine::Ref<Platform::Engine::Label> level;
    Platform::Engine::Ref<Platform::Engine::Label> currentValue;
    Platform::Engine::Ref<Platform::Engine::Label> wardrobeValue;
    Platform::Engine::Ref<RewardsSpawn::RewardsSpawner> rewardsSpawner;

    void Show(const LevelThresholdViewModel& model);
    void Hide();
};

} // namespace Drapo::PresentationLayer::Views::Levels
