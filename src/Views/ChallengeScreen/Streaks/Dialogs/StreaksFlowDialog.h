#pragma once

#include "Api/Rewards/StreaksDialogModel.h"
#include "Framework/Core/Extensions/LudorSerializedDictionary.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/Streaks/IStreaksFlowDialogView.h"
#include "Presenters/Streaks/StreaksFlowDialogPresenter.h"
#include "Views/Bank/SmallCurrencyItemView.h"
#include "Views/ChallengeScreen/Streaks/FutureStreakView.h"
#include "Views/ChallengeScreen/Streaks/StreakPanel.h"
#include "Views/ChallengeScreen/Streaks/StreakTimer.h"
#include "Views/Common/Tweeners/TweenSequence.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

// The engine objects a flow step switches.
struct StepObjectCollection
{
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> Objects;
};

// A flow step's animation.
class StreakAnimationFlowDictionary final
    : public ::Drapo::Common::Installers::Common::LudorSerializedDictionary<Presenters::Streaks::StreakFlowSteps,
                                                                            Common::Tweeners::TweenSequence>
{
};
// The objects a flow step switches on (or off).
class StreakFlowObjectsDictionary final
    : public ::Drapo::Common::Installers::Common::LudorSerializedDictionary<Presenters::Streaks::StreakFlowSteps,
                                                                            StepObjectCollection>
{
};

// The streak dialog: it plays the flows its presenter chooses, step by step (the template's
// objects switched on and off, the step's animation, the dialog's own action of some steps), and
// waits for the player's ok or cancel at the wait steps. Every step of a played flow needs an
// animation in `streakFlowDictionary` (an empty one will do); a missing one fails the flow
// before its first step. A wait is answered `None` when the dialog is switched on or off, and an
// answer with no wait pending is dropped. The object is switched on before the model reaches
// the presenter, so a flow's first wait is never answered by the dialog's own activation.
// Main thread only.
class StreaksFlowDialog : public Framework::Dialogs::BaseTargetDialog<Api::Rewards::StreaksDialogModel>,
                          public Presenters::Streaks::IStreaksFlowDialogView
{
public:
    static constexpr const char* LogTag = "StreaksFlowDialog";

    std::vector<Platform::Engine::Ref<Platform::Engine::Label>> challengesLabels;
    Platform::Engine::Ref<StreakTimer> timer;
    std::vector<Platform::Engine::Ref<Platform::Engine::Label>> previousNum;
    std::vector<Platform::Engine::Ref<Platform::Engine::Label>> currentNum;
    std::vector<Platform::Engine::Ref<Platform::Engine::Button>> okButtons;
    std::vector<Platform::Engine::Ref<Platform::Engine::Button>> cancelButtons;
    Platform::Engine::Ref<StreakPanel> panel;
    Platform::Engine::Ref<Platform::Engine::RectTransform> rewardTransform;
    Platform::Engine::Ref<Platform::Engine::GameObject> blocker;
    StreakAnimationFlowDictionary streakFlowDictionary;
    StreakFlowObjectsDictionary enableObjects;
    StreakFlowObjectsDictionary disableObjects;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> currencyItemView;
    Platform::Engine::Ref<FutureStreakView> futureStreakView;

    Platform::Task<> Show(Api::Rewards::StreaksDialogModel model) override;
    // Returns at once: the closing step plays, the presenter stops, then the dialog closes.
    void Hide() override;
    void Dispose();
    void SetOkInput();
    void SetNoInput();
    void EnableInput(bool enable);

    Platform::Rx::Observable<Api::Rewards::StreaksDialogModel> ModelUpdated() const override
    {
        return _modelUpdated.AsObservable();
    }
    Platform::Task<Presenters::Streaks::StreakDialogInput> RunPart(std::vector<Presenters::Streaks::StreakFlowSteps> steps,
                                                                   Platform::CancellationToken token) override;
    void UpdateStreakLevel(int level) override;
    void SetFutureRewards(const std::vector<Api::Rewards::StreakFutureRewardModel>& groups) override;
    void UpdateChallengesLabel(const std::string& text) override;
    Platform::Task<> RunTimer(Platform::TimeSpan time, Platform::CancellationToken token) override;
    void UpdateStreakReward(std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel> reward, bool isReward,
                            bool claim) override;

    Presenters::Streaks::StreaksFlowDialogPresenter* Presenter() const { return _presenter.get(); }
    bool InputPending() const { return _pendingInput.has_value(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnsurePresenter();
    void ResetAnimations();
    void SetBlocker(bool active);
    void Answer(Presenters::Streaks::StreakDialogInput input);
    void OnRewardShow();
    void OnRewardCollect();
    static Platform::Task<Presenters::Streaks::StreakDialogInput>
    PlayPart(Platform::Engine::Ref<StreaksFlowDialog> self, std::vector<Presenters::Streaks::StreakFlowSteps> steps,
             Platform::CancellationToken token);
    static Platform::Task<Presenters::Streaks::StreakDialogInput>
    RunStep(Platform::Engine::Ref<StreaksFlowDialog> self, Presenters::Streaks::StreakFlowSteps step,
            Platform::CancellationToken token);
    static Platform::Task<> PlayHide(Platform::Engine::Ref<StreaksFlowDialog> self);
    static Platform::Task<> Collect(Platform::Engine::Ref<StreaksFlowDialog> self);

    std::shared_ptr<Presenters::Streaks::StreaksFlowDialogPresenter> _presenter;
    std::map<Presenters::Streaks::StreakFlowSteps, std::function<void()>> _actions;
    std::optional<Platform::TaskCompletionSource<Presenters::Streaks::StreakDialogInput>> _pendingInput;
    Platform::Rx::Subject<Api::Rewards::StreaksDialogModel> _modelUpdated;
    std::vector<Platform::Disposable> _buttonListeners;
    bool _hiding = false;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
