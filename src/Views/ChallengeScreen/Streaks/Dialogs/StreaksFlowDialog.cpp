/*
 * Carries out on screen what the presenter decides. Show builds and starts the presenter, then
 * publishes the model to it; the presenter answers through the view interface, filling labels and
 * the panel and running lists of steps with RunPart. PlayPart walks such a list and RunStep
 * performs one step, either an animation or a wait whose result comes from the buttons through
 * Answer. The long-running methods are static coroutines holding a Ref to the dialog, because it
 * may be destroyed while they are suspended.
 */
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

using Platform::Engine::Ref;
using Presenters::Streaks::StreakDialogInput;
using Presenters::Streaks::StreakFlowSteps;

void StreaksFlowDialog::Awake()
{
    // The three level steps share one action, the panel's scroll to the current level. These
    // actions start their work and return, so a step's animation runs alongside them.
    _actions = {
        {StreakFlowSteps::StreakShow, [this] { if (auto* row = panel.Get()) row->RunLevelTransition(); }},
        {StreakFlowSteps::SimpleShow, [this] { if (auto* row = panel.Get()) row->RunLevelTransition(); }},
        {StreakFlowSteps::FirstShow, [this] { if (auto* row = panel.Get()) row->RunLevelTransition(); }},
        {StreakFlowSteps::RewardShow, [this] { OnRewardShow(); }},
        {StreakFlowSteps::RewardCollect, [this] { OnRewardCollect(); }},
    };
    for (const auto& button : okButtons)
        if (auto* control = button.Get())
            _buttonListeners.push_back(control->OnClick().AddListener([this] { SetOkInput(); }));
    for (const auto& button : cancelButtons)
        if (auto* control = button.Get())
            _buttonListeners.push_back(control->OnClick().AddListener([this] { SetNoInput(); }));
    BaseTargetDialog::Awake();
}

// The presenter is built on the first Show and kept for later ones until Dispose drops it. With no
// Builder it stays null and the dialog shows without one.
void StreaksFlowDialog::EnsurePresenter()
{
    if (!_presenter && Builder)
        _presenter = Builder->Build<Presenters::Streaks::StreaksFlowDialogPresenter>(
            static_cast<Presenters::Streaks::IStreaksFlowDialogView*>(this));
}

void StreaksFlowDialog::ResetAnimations()
{
    if (auto* future = futureStreakView.Get())
        future->ResetAnimation();
    for (const auto& [step, sequence] : streakFlowDictionary)
    {
        sequence.InitAll();
        sequence.Revert();
    }
}

void StreaksFlowDialog::SetBlocker(bool active)
{
    if (auto* object = blocker.Get())
        object->SetActive(active);
}

Platform::Task<> StreaksFlowDialog::Show(Api::Rewards::StreaksDialogModel model)
{
    EnsurePresenter();
    _hiding = false;
    // The presenter is started before the model is published, since a subject does not replay a
    // value to those who subscribe later.
    if (_presenter)
        _presenter->OnStart();
    ResetAnimations();
    GetGameObject().SetActive(true);
    _modelUpdated.OnNext(model);
    return BaseTargetDialog::Show(std::move(model));
}

void StreaksFlowDialog::Hide()
{
    // A second call while the closing step plays is ignored, so the presenter is not stopped twice
    // for one closing.
    if (_hiding)
        return;
    _hiding = true;
    PlayHide(Ref<StreaksFlowDialog>(this)).Forget();
}

Platform::Task<> StreaksFlowDialog::PlayHide(Ref<StreaksFlowDialog> self)
{
    if (self->streakFlowDictionary.ContainsKey(StreakFlowSteps::DialogHide))
    {
        std::exception_ptr failure;
        try
        {
            co_await RunStep(self, StreakFlowSteps::DialogHide, self->DestroyCancellationToken());
        }
        catch (...)
        {
            // A failed or cancelled animation must not keep the dialog open: the error is only
            // remembered here, logged below unless it is a cancellation, and closing goes on.
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure && !Platform::IsCancellation(failure))
            Framework::Logger::LoggerExtensions::LogErrorException(nullptr, LogTag, failure,
                                                                   "The streak dialog's closing failed");
    }
    if (self->_presenter)
        self->_presenter->OnDestroy();
    // Switching the object off runs OnDisable, which answers a wait still open with None. The
    // animations are reverted afterwards, out of the player's sight.
    self->GetGameObject().SetActive(false);
    self->ResetAnimations();
    self->_hiding = false;
    self->BaseTargetDialog::Hide();
}

void StreaksFlowDialog::Dispose()
{
    // The presenter is moved out of the field before it is ended, so a repeated call finds nothing
    // to end and a later Show builds a new one.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void StreaksFlowDialog::OnDestroy()
{
    // The listeners capture this dialog's address, so they are removed before it goes.
    for (auto& listener : _buttonListeners)
        listener.Dispose();
    _buttonListeners.clear();
    Dispose();
    BaseTargetDialog::OnDestroy();
}

void StreaksFlowDialog::Answer(StreakDialogInput input)
{
    if (!_pendingInput)
        return;
    // The source is copied and the field cleared before completion, because the resumed flow may
    // open its next wait at once; clearing afterwards would erase that new wait.
    auto pending = *_pendingInput;
    _pendingInput.reset();
    pending.TrySetResult(input);
}

void StreaksFlowDialog::SetOkInput()
{
    Answer(StreakDialogInput::Ok);
}

void StreaksFlowDialog::SetNoInput()
{
    Answer(StreakDialogInput::No);
}

void StreaksFlowDialog::OnEnable()
{
    Answer(StreakDialogInput::None);
    BaseTargetDialog::OnEnable();
}

void StreaksFlowDialog::OnDisable()
{
    Answer(StreakDialogInput::None);
    BaseTargetDialog::OnDisable();
}

void StreaksFlowDialog::EnableInput(bool enable)
{
    SetBlocker(!enable);
}

Platform::Task<StreakDialogInput> StreaksFlowDialog::RunPart(std::vector<StreakFlowSteps> steps,
                                                             Platform::CancellationToken token)
{
    return PlayPart(Ref<StreaksFlowDialog>(this), std::move(steps), token);
}

// Returns the answer of the last step only: a list ending in WaitForInput gives the player's
// choice, while one with a further step after the wait gives None, as does an empty list.
// WaitForInput also needs a dictionary entry, although RunStep never plays it.
Platform::Task<StreakDialogInput> StreaksFlowDialog::PlayPart(Ref<StreaksFlowDialog> self,
                                                              std::vector<StreakFlowSteps> steps,
                                                              Platform::CancellationToken token)
{
    // Reverting runs from the last step to the first, so where two steps animate the same object,
    // the earlier step's starting state is applied last and stays.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    {
        const auto* sequence = self->streakFlowDictionary.TryGetValue(*step);
        if (!sequence)
            throw Platform::KeyNotFoundException("The streak dialog has no animation for the step " +
                                                 std::string(Platform::Text::EnumToString(*step)) + ".");
        sequence->Revert();
    }
    StreakDialogInput answer = StreakDialogInput::None;
    for (StreakFlowSteps step : steps)
    {
        // The dialog may have been destroyed during the previous step; the flow then ends as
        // cancelled.
        if (!self)
            throw Platform::OperationCanceledException();
        answer = co_await RunStep(self, step, token);
    }
    co_return answer;
}

Platform::Task<StreakDialogInput> StreaksFlowDialog::RunStep(Ref<StreaksFlowDialog> self, StreakFlowSteps step,
                                                             Platform::CancellationToken token)
{
    if (step == StreakFlowSteps::WaitForInput)
    {
        self->SetBlocker(false);
        // An earlier wait still open is answered None before its source is replaced; otherwise
        // nothing could complete it any more.
        self->Answer(StreakDialogInput::None);
        Platform::TaskCompletionSource<StreakDialogInput> pending;
        self->_pendingInput = pending;
        StreakDialogInput answer = co_await Platform::WithCancellation(pending.Task(), token);
        if (self)
            self->SetBlocker(true);
        co_return answer;
    }
    if (const auto* objects = self->enableObjects.TryGetValue(step))
        for (const auto& object : objects->Objects)
            if (auto* target = object.Get())
                target->SetActive(true);
    // Switching off comes after switching on, so an object listed for both ends up off.
    if (const auto* objects = self->disableObjects.TryGetValue(step))
        for (const auto& object : objects->Objects)
            if (auto* target = object.Get())
                target->SetActive(false);
    if (auto action = self->_actions.find(step); action != self->_actions.end())
        action->second();
    if (const auto* sequence = self->streakFlowDictionary.TryGetValue(step))
    {
        // The sequence is copied into the coroutine, because the dictionary belongs to the dialog
        // and may go with it while the animation is awaited.
        const Common::Tweeners::TweenSequence played = *sequence;
        played.Revert();
        co_await Platform::WithCancellation(played.Run(), token);
    }
    co_return StreakDialogInput::None;
}

// Locks the row and hides the reward as not yet claimed; Collect brings it back, claimed and
// unlocked, once collection has succeeded.
void StreaksFlowDialog::OnRewardShow()
{
    if (auto* row = panel.Get())
    {
        row->SetInteraction(false);
        row->HideCurrentReward();
        row->MarkCurrentRewardAsClaimed(false);
    }
}

void StreaksFlowDialog::OnRewardCollect()
{
    Collect(Ref<StreaksFlowDialog>(this)).Forget();
}

Platform::Task<> StreaksFlowDialog::Collect(Ref<StreaksFlowDialog> self)
{
    if (!self->_presenter)
        co_return;
    std::exception_ptr failure;
    try
    {
        co_await self->_presenter->CollectReward();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        if (!Platform::IsCancellation(failure))
            Framework::Logger::LoggerExtensions::LogErrorException(nullptr, LogTag, failure,
                                                                   "Streak reward collection failed");
        // Rethrowing ends this task as failed, and the code below, which shows the reward as
        // claimed, is not reached.
        std::rethrow_exception(failure);
    }
    // Collection may outlast the dialog, so the Ref is tested again before the panel is touched.
    if (!self)
        co_return;
    if (auto* row = self->panel.Get())
    {
        row->ShowCurrentReward();
        row->MarkCurrentRewardAsClaimed(true);
        row->SetInteraction(true);
    }
}

// The panel is rebuilt first, because the rotation read at the end comes from the reward point it
// has just created for this level.
void StreaksFlowDialog::UpdateStreakLevel(int level)
{
    auto* row = panel.Get();
    if (row)
    {
        row->UpdateLevel(level);
        row->SetInteraction(true);
    }
    for (const auto& label : currentNum)
        if (auto* text = label.Get())
            text->SetText(std::to_string(level));
    for (const auto& label : previousNum)
        if (auto* text = label.Get())
        {
            text->SetText(std::to_string(level - 1));
            // The previous number shows only from level 2 on: level 2 shows 1, while level 1 would
            // give 0 and hides the label.
            text->GetGameObject().SetActive(level >= 2);
        }
    if (auto* rect = rewardTransform.Get())
        rect->SetLocalEulerAngles({0.0f, 0.0f, row ? row->GetRewardRotation(level) : 0.0f});
}

void StreaksFlowDialog::SetFutureRewards(const std::vector<Api::Rewards::StreakFutureRewardModel>& groups)
{
    if (auto* future = futureStreakView.Get())
        future->SetMilestones(groups);
}

void StreaksFlowDialog::UpdateChallengesLabel(const std::string& text)
{
    for (const auto& label : challengesLabels)
        if (auto* shown = label.Get())
            shown->SetText(text);
}

Platform::Task<> StreaksFlowDialog::RunTimer(Platform::TimeSpan time, Platform::CancellationToken token)
{
    if (auto* countdown = timer.Get())
        return countdown->RunTimer(time, token);
    // Without a timer the task is cancelled rather than completed, so the caller does not take it
    // for a countdown that ran out.
    return Platform::Task<>::FromCanceled();
}

// The claimed mark goes to the panel's current level, so UpdateStreakLevel has to build the row
// first. A missing reward, or a false isReward, changes nothing.
void StreaksFlowDialog::UpdateStreakReward(std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel> reward,
                                           bool isReward, bool claim)
{
    if (!reward || !isReward)
        return;
    if (auto* row = panel.Get())
        row->MarkCurrentRewardAsClaimed(claim);
    // Only a currency reward has an amount to show; an item shows on the row's card.
    if (auto* item = currencyItemView.Get(); item && reward->Currency && reward->CurrencyAmount)
        item->Show(Bank::CurrencyItem(*reward));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
