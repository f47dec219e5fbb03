#pragma once

#include "Api/Levels/ILevelUpService.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Common/Dialogs/AnimatedPanel.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Levels/ParticleEffect.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Levels
{

// The dialog of a reached level: the level over its gifts, with sparkles. The close and the
// collect button both collect (`TryHide`): a light vibration, the collect tweens, the gifts
// collected, then the hide: a one-second fade of the whole dialog while the level's hide tweens
// play and the sparkles stop. When the fade ends the dialog is hidden (its close wait ends) and
// the level leaves the level-up queue (`ILevelUpService::RemoveClaimedReward`), which may raise
// the next level at once. A second collect while one runs does nothing, so a level leaves the
// queue once. Main thread only.
class LevelUpDialog : public Gifts::Dialogs::GiftDialog
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> levelLabel;
    Platform::Engine::Ref<Common::Dialogs::AnimatedPanel> collectPanel;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> collectTween;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showLevel;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideLevel;
    Platform::Engine::Ref<Platform::Engine::Button> collectButton;
    std::vector<Platform::Engine::Ref<ParticleEffect>> particleSystems;

    void Construct(std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUpService,
                   std::shared_ptr<Framework::Device::IVibrationService> vibrationService);
    using InjectMethod = Platform::DI::Method<&LevelUpDialog::Construct, Framework::Dialogs::BaseDialog>;

    // Completes when the gifts are laid out, the level's show tweens have played and the
    // sparkles started.
    Platform::Task<> Show(::Drapo::Api::Rewards::GiftDialogModel model) override;
    void Hide() override;
    void TryHide();

protected:
    void Start() override;
    void AnimationFinished() override;

private:
    static Platform::Task<> ShowSequence(Platform::Engine::Ref<LevelUpDialog> self,
                                         ::Drapo::Api::Rewards::GiftDialogModel model);
    static Platform::Task<> HideAll(Platform::Engine::Ref<LevelUpDialog> self);

    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> _levelUpService;
    std::shared_ptr<Framework::Device::IVibrationService> _vibrationService;
    int _level = 0;
    bool _collecting = false;
};

} // namespace Drapo::PresentationLayer::Views::Levels
