/*
 * Drives one dialog through showing, the wait after a submission and closing. Show stores the
 * challenge, undoes what an earlier run left on the views and fills them, while OnEnable and
 * OnDisable start and drop the picture loads. RunSubmitPanel either shows the result text or waits
 * for the reaction to the video offer and then calls ShowGifts. Cancel and ShowGifts both go
 * through the fading Hide, which ends in HideWithoutAnimation; the end of the challenge calls that
 * directly. Views and services are tested before use, so a missing one leaves out its own part.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"

#include "Api/Rewards/GiftDialogModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTexts.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

using ApplicationLayer::CurrencyView::CurrencyViewState;
using Platform::Engine::Ref;
using Platform::Engine::Tweens;
using ReactionType = SubmitDialogAdsStage::ReactionType;

namespace
{

void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* live = object.Get())
        live->SetActive(active);
}

// Switches the whole game object that carries the component, not the component alone.
template <typename T> void SetActiveOf(const Ref<T>& component, bool active)
{
    if (auto* live = component.Get())
        live->GetGameObject().SetActive(active);
}

} // namespace

// Must run before the dialog starts: Start subscribes to the challenge's end once and doesn't try
// again for a service that comes later.
void SubmitDialog::Construct(std::shared_ptr<ApplicationLayer::DressUpServices::IImageCacheService> imageCache,
                             std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
                             std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
                             std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                             std::shared_ptr<Api::Localization::ILocalization> localization,
                             std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyView,
                             std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotifications,
                             std::shared_ptr<Api::Rewards::IExtraRewardsFlowService> extraRewardsFlow,
                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge)
{
    _imageCache = std::move(imageCache);
    _tutorialEvents = std::move(tutorialEvents);
    _tutorial = std::move(tutorial);
    _timeConvertor = std::move(timeConvertor);
    _timeSync = std::move(timeSync);
    _localization = std::move(localization);
    _currencyView = std::move(currencyView);
    _challengeNotifications = std::move(challengeNotifications);
    _extraRewardsFlow = std::move(extraRewardsFlow);
    _selectedChallenge = std::move(selectedChallenge);
}

// No tutorial service counts as no tutorial.
bool SubmitDialog::TutorialRuns() const
{
    return _tutorial && _tutorial->Available();
}

void SubmitDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog, which its buttons never outlive: `this` is alive at every click.
    if (auto* button = cancelButton.Get())
        button->OnClick().AddListener([this] { Cancel(); }).AddTo(*this);
    if (auto* button = animateButton.Get())
        button->OnClick().AddListener([this] { ShowGifts(); }).AddTo(*this);
    // The handler captures `this`, so the subscription is kept in a member for OnDestroy to
    // dispose.
    if (_challengeNotifications)
        _challengeEnded =
            _challengeNotifications->CurrentChallengeHasEnded().Subscribe([this](const Platform::Unit&) { HideWithoutAnimation(); });
}

void SubmitDialog::OnDestroy()
{
    _challengeEnded.Dispose();
    if (_extraRewardsFlow)
        _extraRewardsFlow->SaveData();
    BaseTargetDialog::OnDestroy();
}

void SubmitDialog::OnEnable()
{
    // The pictures follow the selected challenge, not `_model`; with none selected, no loader is
    // made and no picture is requested.
    auto challenge = _selectedChallenge ? _selectedChallenge->SelectedChallenge() : nullptr;
    if (!challenge)
        return;
    // Both loaders are made anew at each enabling, since OnDisable disposes the earlier pair.
    _girlBgLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* image = girlBg.Get())
        _girlBgLoader->Into(*image);
    _girlBgLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::GetDressUpBgPath(challenge->Id)).StartLoading();

    _cardLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* image = bgImage.Get())
        _cardLoader->Into(*image);
    _cardLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::GetChallengeCardPath(challenge->Id))
        .WithDownloadedAction(
            [fitter = aspectRatioFitter](const Platform::Engine::Sprite& sprite)
            {
                // The ratio is width over height: a 600 by 800 sprite gives 0.75. A height of 0 is
                // skipped, as it can't be divided by.
                const auto rect = sprite.Rect();
                if (auto* aspect = fitter.Get(); aspect != nullptr && rect.height > 0.0f)
                    aspect->SetAspectRatio(rect.width / rect.height);
            })
        .StartLoading();
}

void SubmitDialog::OnDisable()
{
    for (auto* group : {showTweens.Get(), displaceTweens.Get(), hideTweens.Get()})
        if (group != nullptr)
            group->StopAll();
    // The member is emptied before Dispose runs, so a repeated OnDisable finds nothing left to
    // dispose.
    if (auto loader = std::exchange(_girlBgLoader, nullptr))
        loader->Dispose();
    if (auto loader = std::exchange(_cardLoader, nullptr))
        loader->Dispose();
}

// Moves the group's alpha from its current value to `alpha`, after `delay` if that is above 0, and
// runs `then` at the end. One fade runs per group: a new one replaces the old.
void SubmitDialog::Fade(const Ref<Platform::Engine::CanvasGroup>& group, float alpha, float delay,
                        std::function<void()> then)
{
    auto* live = group.Get();
    if (live == nullptr)
    {
        // With no group there is nothing to wait for, so `then` runs inside this call. Hide relies
        // on it: without a view group the dialog still closes, only without the delay.
        if (then)
            then();
        return;
    }
    // Two fades on one group would both write its alpha, for instance when Show follows a Hide
    // that hasn't finished.
    Tweens::Kill(live);
    // The accessors hold the Ref, not the pointer, because they run on later frames, when the
    // group may be gone.
    auto tween = Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                   [group](float value)
                                   {
                                       if (auto* target = group.Get())
                                           target->SetAlpha(value);
                                   },
                                   alpha, animSpeed);
    // Ties the tween to the group, which is how the Kill calls here and in HideWithoutAnimation
    // find it.
    tween.SetTarget(live);
    if (delay > 0.0f)
        tween.SetDelay(delay);
    if (then)
        tween.OnComplete(std::move(then));
}

Platform::Task<> SubmitDialog::Show(ChallengePtr target)
{
    // This method is no coroutine, so the exception reaches the caller directly and not through
    // the returned task.
    if (!target)
        throw Platform::ArgumentNullException("target");
    _model = target;
    if (auto* group = dialogCanvasGroup.Get())
        group->SetAlpha(1.0f);
    // Switches off what RunSubmitPanel may have switched on in an earlier run; the bottom groups
    // it made transparent get their alpha back below.
    SetActive(fadeBg, false);
    SetActive(submitResultText, false);
    if (auto* group = showTweens.Get())
    {
        // Rewound before running, since Cancel may have left the group inverted or OnDisable may
        // have stopped it midway.
        group->ResetAll();
        group->RunAll();
    }
    if (auto* stage = adsStage.Get())
        stage->Initialize();
    GetGameObject().SetActive(true);
    for (auto& bottom : bottomCanvasGroups)
        if (auto* group = bottom.Get())
            group->SetAlpha(1.0f);
    // Besides fading in, these replace the fades of a Hide still in progress, and with the second
    // one the close that was to follow it.
    Fade(dialogCanvasGroup, 1.0f, 0.0f);
    Fade(viewCanvasGroup, 1.0f, 0.0f);

    // The same picture goes with the submission.
    if (_imageCache)
    {
        // The reset has to precede Girl(), or the view would get the picture from before it.
        _imageCache->ResetGirlScreenShot();
        if (auto* picture = girlRawImage.Get())
            picture->SetTexture(_imageCache->Girl());
    }
    if (_tutorialEvents)
        _tutorialEvents->TrackTutorialLookCompletedScreenOpen();
    PrepareText(*target);

    if (auto* gift = giftView.Get())
    {
        // An amount of 0 or less hides the gift view, and no gift model is built.
        const int amount = target->EnteringRewardAmount;
        gift->GetGameObject().SetActive(amount > 0);
        if (amount > 0)
        {
            Shared::Models::Rewards::Responses::RewardModel entering;
            entering.Currency = target->EnteringRewardCurrency;
            entering.CurrencyAmount = amount;
            ::Drapo::Api::Rewards::GiftViewModel model(entering, -1);
            model.ShowBorder = true;
            gift->Show(model);
        }
    }
    if (_currencyView)
        _currencyView->StateUpdate(CurrencyViewState::Full);
    // The name comes from the server: escaped, any rich text tags in it show as characters and
    // don't style the label.
    if (auto* label = title.Get())
        label->SetText(Platform::Engine::RichText::Escape(target->Name.Get()));
    if (auto* label = reward.Get(); label != nullptr && _localization)
        label->SetText(_localization->GetLocalizationWithDefaultParams(
            SendLookKey,
            {SubmitDialogTexts::RewardParameter(target->EnteringRewardCurrency, target->EnteringRewardAmount)}));
    SetActive(tutorialWaves, TutorialRuns());

    GetGameObject().SetActive(true);
    // ShowGifts switches the button off at its first click, so each show has to switch it on
    // again.
    if (auto* button = animateButton.Get())
        button->SetInteractable(true);
    // The base call comes last because `target` is moved into it; the steps above still read it,
    // and `_model` keeps its own share.
    return BaseTargetDialog::Show(std::move(target));
}

// In the tutorial only the fixed praise label shows and no text is written. Otherwise the message
// gets the time to the results and the second label a random line of praise.
void SubmitDialog::PrepareText(const Shared::Models::Rewards::Responses::ChallengeModel& challenge)
{
    const bool tutorial = TutorialRuns();
    SetActiveOf(message, !tutorial);
    SetActiveOf(congratsText, !tutorial);
    SetActiveOf(greatJobText, tutorial);
    if (tutorial)
        return;
    if (auto* label = message.Get(); label != nullptr && _localization && _timeConvertor && _timeSync)
    {
        // Counted from the synchronized UTC time, so a wrong device clock doesn't shift the time
        // shown.
        const double seconds = SubmitDialogTexts::SecondsToResults(challenge, _timeSync->TimeUtcNow());
        Platform::Text::OrderedMap<std::string, std::string> parameters;
        parameters.Set("time", _timeConvertor->ConvertTimeForInactiveCards(seconds));
        label->SetText(_localization->GetLocalizationWithParams(MessageKey, parameters));
    }
    if (auto* label = congratsText.Get(); label != nullptr && _localization)
    {
        // The size serves as the exclusive upper bound: six keys give an index from 0 to 5.
        const int index = Platform::Engine::Random::Range(0, static_cast<int>(PraiseKeys.size()));
        label->SetText(_localization->GetLocalization(PraiseKeys[static_cast<std::size_t>(index)]));
    }
}

// `_model` outlives a close, as neither way of hiding clears it, so the dialog can come back with
// the same challenge.
Platform::Task<> SubmitDialog::ShowWithOldModel()
{
    if (!_model)
        return Platform::Task<>::CompletedTask();
    return Show(_model);
}

// Leaves without sending: the currency view goes back from the Full state set by Show, and the
// show tweens run backwards during the fade.
void SubmitDialog::Cancel()
{
    if (_currencyView)
        _currencyView->StateUpdate(CurrencyViewState::WithoutTickets);
    if (auto* group = showTweens.Get())
        group->InverseAll();
    Hide();
}

// Plays the leaving tweens but doesn't close the dialog; ShowGifts adds the Hide.
void SubmitDialog::Accept()
{
    if (_tutorialEvents)
        _tutorialEvents->TrackTutorialRewardScreenClickCollect();
    if (auto* group = hideTweens.Get())
        group->RunAll();
}

// Reached from the button and, after a video offer, from RunSubmitPanel. The button goes off first
// so that a second click can't start the sequence again during the fade.
void SubmitDialog::ShowGifts()
{
    if (auto* button = animateButton.Get())
        button->SetInteractable(false);
    Accept();
    Hide();
}

void SubmitDialog::Hide()
{
    SetActive(tutorialWaves, false);
    Fade(dialogCanvasGroup, 0.0f, HideDelay);
    // The dialog is alive at the end of the fade: a destroyed group kills its tween first.
    Fade(viewCanvasGroup, 0.0f, HideDelay, [self = Ref<SubmitDialog>(*this)]
         {
             if (auto* dialog = self.Get())
                 dialog->HideWithoutAnimation();
         });
}

void SubmitDialog::HideWithoutAnimation()
{
    // A dialog already closed and inactive is left alone, so a second call, such as the
    // challenge's end after a normal close, doesn't raise the close again.
    if (!IsShowing() && !GetGameObject().ActiveSelf())
        return;
    // Ends a fade in progress, whose completion would otherwise call this method once more.
    for (const auto& group : {dialogCanvasGroup, viewCanvasGroup})
        if (auto* live = group.Get())
            Tweens::Kill(live);
    if (auto* stage = adsStage.Get())
        stage->ResetAll();
    // Switching the dialog off also ends a pending video offer: the stage cancels its wait, and
    // RunSubmitPanel returns.
    GetGameObject().SetActive(false);
    // The base version is named on purpose: a plain Hide() would pick the override and start
    // another fade.
    BaseTargetDialog::Hide();
}

Platform::Task<> SubmitDialog::AnimateSubmitPanel()
{
    // The coroutine is static and gets a Ref by value, so after each wait it can tell whether the
    // dialog still exists; a member coroutine would be left with a bare `this`.
    return RunSubmitPanel(Ref<SubmitDialog>(*this));
}

Platform::Task<> SubmitDialog::RunSubmitPanel(Ref<SubmitDialog> self)
{
    SetActive(self->fadeBg, true);
    if (auto* group = self->displaceTweens.Get())
        group->RunAll();
    for (auto& bottom : self->bottomCanvasGroups)
        if (auto* group = bottom.Get())
            group->SetAlpha(0.0f);

    // The raw pointer serves only up to the first co_await. The stage may be destroyed during the
    // wait, so the later steps ask `stageRef` again.
    auto* stage = self->adsStage.Get();
    // In the tutorial the video pacing is not asked at all.
    const bool offer = !self->TutorialRuns() && stage != nullptr && self->_extraRewardsFlow &&
                       self->_extraRewardsFlow->CanShowAds(stage->Placement());
    if (!offer)
    {
        SetActive(self->submitResultText, true);
    }
    else
    {
        stage->GetGameObject().SetActive(true);
        Ref<SubmitDialogAdsStage> stageRef(*stage);
        // Stays empty when the wait is cancelled, which sets that case apart from every real
        // reaction.
        std::optional<ReactionType> reaction;
        try
        {
            Platform::Task<ReactionType> shown = stage->Show();
            reaction = co_await shown;
        }
        catch (...)
        {
            // The dialog closed (or went) while the offer waited: nothing more to play.
            if (!Platform::IsCancellation(std::current_exception()))
                throw;
        }
        if (!reaction || !self)
            co_return;
        // The dialog's delayed fade starts first and the stage plays out during it, not after it.
        self->ShowGifts();
        if (auto* live = stageRef.Get())
        {
            // A watched video plays the collecting animation, any other reaction the plain hide.
            Platform::Task<> played = *reaction == ReactionType::Completed ? live->Collect() : live->Hide();
            co_await played;
        }
        if (auto* live = stageRef.Get())
            live->GetGameObject().SetActive(false);
    }
    // Reached with and without an offer, but not after a cancelled one; the dialog may have gone
    // during the last animation, hence the new test.
    if (self && self->_tutorialEvents)
        self->_tutorialEvents->TrackTutorialRewardScreenOpen();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
