#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/ChallengeScreen/Levels/IProgressBarView.h"
#include "Presenters/ChallengeScreen/Levels/ProgressBarPresenter.h"
#include "Views/RewardsSpawn/RewardsSpawner.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The home screen's level progress bar: the level, the closet value on a slider between the
// level's threshold and the next one's with its caption, and the next level's rewards. A tap opens
// the level thresholds dialog. Main thread only.
class LevelProgressBarView final : public ::Framework::Core::Views::BaseView,
                                   public Presenters::ChallengeScreen::IProgressBarView
{
public:
    // Both numbers after the closet icon (sprite 0 of the caption's sheet), with group separators.
    static constexpr const char* CaptionFormat = "<sprite=0>{0:N0} / <sprite=0>{1:N0}";

    Platform::Engine::Ref<RewardsSpawn::RewardsSpawner> rewardsSpawner;
    Platform::Engine::Ref<Platform::Engine::Label> currentLevel;
    Platform::Engine::Ref<Platform::Engine::Slider> progressSlider;
    Platform::Engine::Ref<Platform::Engine::Label> inspirationText;
    Platform::Engine::Ref<Platform::Engine::Button> openProgressButton;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&LevelProgressBarView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateSlider(float minValue, int maxValue, int currentValue) override;
    void UpdateLevelRewards(int level,
                            const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewards) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenProgress();

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Presenters::ChallengeScreen::ProgressBarPresenter> _presenter;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
