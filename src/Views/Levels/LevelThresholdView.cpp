/*
 * Fills one level slot from its model and switches the whole slot on or off. Widgets that are not
 * set are skipped, so slots without a bar or a player's value go through the same code.
 */
#include "Views/Levels/LevelThresholdView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Text/Formatter.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Levels
{

void LevelThresholdView::Show(const LevelThresholdViewModel& model)
{
    GetGameObject().SetActive(true);
    // Moves the bar without running the slider's change listeners.
    if (auto* bar = slider.Get())
        bar->SetValueWithoutNotify(model.Progress);
    if (auto* label = currentValue.Get())
        label->SetText(Platform::Text::Format(ValueFormat, model.ClosetValue));
    if (auto* label = level.Get())
        label->SetText(std::to_string(model.Level));
    if (auto* label = wardrobeValue.Get())
        label->SetText(Platform::Text::Format(ValueFormat, model.ThresholdValue));
    if (auto* spawner = rewardsSpawner.Get())
        spawner->Spawn(model.Rewards);
}

void LevelThresholdView::Hide()
{
    GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Levels
