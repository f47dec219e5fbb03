#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/Levels/ILevelThresholdDialog.h"
#include "Presenters/Levels/LevelThresholdDialogPresenter.h"
#include "Views/Levels/LevelThresholdView.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Levels
{

// The player's level and the levels ahead, each with the closet value it needs, the player's
// progress and its rewards; at the top of the table the final closet value. Every show builds and
// starts a presenter that fills the slots; the hide ends it. Main thread only.
class LevelThresholdDialog : public Framework::Dialogs::BaseNoTargetDialog,
                             public PresentationLayer::Levels::ILevelThresholdDialog
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> currentLevelLabel;
    std::vector<Platform::Engine::Ref<LevelThresholdView>> thresholds;
    Platform::Engine::Ref<Platform::Engine::Label> closetValueLabel;
    Platform::Engine::Ref<Platform::Engine::GameObject> toBeContinue;

    void Hide() override;
    Platform::Task<> Show() override;

    int ThresholdCount() const override { return static_cast<int>(thresholds.size()); }
    void ShowThreshold(int index, const PresentationLayer::Levels::ThresholdInfo& info) override;
    void HideThreshold(int index) override;
    void UpdateLevelTitle(int level) override;
    void ShowFinalValue(int closetValue) override;

protected:
    void OnDestroy() override;

private:
    LevelThresholdView* Slot(int index) const;

    std::shared_ptr<PresentationLayer::Levels::LevelThresholdDialogPresenter> _presenter;
};

} // namespace Drapo::PresentationLayer::Views::Levels
