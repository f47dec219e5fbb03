/*
 * Each show of the dialog gets its own presenter, which works on the slots, title and final value
 * through the `ILevelThresholdDialog` interface. The presenter is ended when the dialog hides, is
 * destroyed or is shown again. Slot calls share one bounds check in `Slot`, so an index without a
 * slot is ignored.
 */
#include "Views/Levels/LevelThresholdDialog.h"

#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Levels
{

using PresentationLayer::Levels::LevelThresholdDialogPresenter;
using PresentationLayer::Levels::ThresholdInfo;

Platform::Task<> LevelThresholdDialog::Show()
{
    // Comes before `OnStart`, or it would hide a final value that the presenter shows while
    // starting.
    if (auto* label = closetValueLabel.Get())
        label->GetGameObject().SetActive(false);
    // A show with no hide before it still finds the earlier presenter here, and ending it keeps
    // two from filling the same slots.
    if (_presenter)
        _presenter->End();
    _presenter = Builder->Build<LevelThresholdDialogPresenter>(static_cast<PresentationLayer::Levels::ILevelThresholdDialog*>(this));
    _presenter->OnStart();
    return BaseNoTargetDialog::Show();
}

void LevelThresholdDialog::Hide()
{
    BaseNoTargetDialog::Hide();
    // The move empties `_presenter`, so a destroy after a hide does not end the same presenter
    // twice.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void LevelThresholdDialog::OnDestroy()
{
    if (auto presenter = std::move(_presenter))
        presenter->End();
    BaseNoTargetDialog::OnDestroy();
}

LevelThresholdView* LevelThresholdDialog::Slot(int index) const
{
    if (index < 0 || index >= ThresholdCount())
        return nullptr;
    return thresholds[static_cast<std::size_t>(index)].Get();
}

void LevelThresholdDialog::ShowThreshold(int index, const ThresholdInfo& info)
{
    LevelThresholdView* slot = Slot(index);
    if (slot == nullptr)
        return;
    LevelThresholdViewModel model;
    // Slot 0 is the next level: at level 4, slots 0, 1 and 2 show 5, 6 and 7.
    model.Level = info.CurrentLevel + index + 1;
    model.ThresholdValue = static_cast<int>(info.MaxValue);
    model.ClosetValue = static_cast<int>(info.CurrentValue);
    // With a level from 100 to 300, a value of 150 gives 0.25 and 400 gives 1.5; at or below 100
    // the bar stays empty.
    model.Progress =
        info.CurrentValue > info.MinValue ? (info.CurrentValue - info.MinValue) / (info.MaxValue - info.MinValue) : 0.0f;
    model.Rewards = info.Rewards;
    slot->Show(model);
}

void LevelThresholdDialog::HideThreshold(int index)
{
    if (LevelThresholdView* slot = Slot(index))
        slot->Hide();
}

void LevelThresholdDialog::UpdateLevelTitle(int level)
{
    if (auto* label = currentLevelLabel.Get())
        label->SetText(Platform::Text::Format("{0}", level));
}

void LevelThresholdDialog::ShowFinalValue(int closetValue)
{
    if (auto* more = toBeContinue.Get())
        more->SetActive(false);
    if (auto* label = closetValueLabel.Get())
    {
        label->GetGameObject().SetActive(true);
        label->SetText(Platform::Text::Format(LevelThresholdView::ValueFormat, closetValue));
    }
}

} // namespace Drapo::PresentationLayer::Views::Levels
