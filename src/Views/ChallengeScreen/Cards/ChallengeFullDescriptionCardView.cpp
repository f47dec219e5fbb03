/*
 * Fills the full-description card from a challenge and moves it between showing and dress-up mode.
 * Vertical scroll position 1 is the shown state. A tap or a scroll far enough down tweens it to 0
 * and deactivates the card, and the next Show scrolls it back up instead of sliding it in. Hide
 * slides the card out, after which Show starts afresh. `_isHiding` marks a move in either
 * direction and keeps scroll events and a second Hide from starting another, while `_move` lets a
 * finished scroll tween see that a later one took over.
 */
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"

#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/ChallengeScreen/ChallengeExtensions.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::Challenges::Cards
{

using ApplicationLayer::ChallengeScreen::ChallengeCardsService::ChallengeExtensions;
using Platform::Engine::Ref;
using Platform::Engine::RichText;
using Platform::Engine::ScrollRect;
using PresentationLayer::Views::Common::Tweeners::Detail::TweenOf;
using Step = ApplicationLayer::Tutorial::ITutorialService::Step;

namespace
{

// Does nothing when the reference resolves to null, so the callers need no checks of their own.
void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get())
        target->SetActive(active);
}

void SetText(const Ref<Platform::Engine::Label>& label, std::string text)
{
    if (auto* target = label.Get())
        target->SetText(std::move(text));
}

// The format has to contain "{0}": without it `find` gives npos and `replace` throws
// std::out_of_range. Only the first placeholder is filled; 3 is its length.
std::string EntranceText(int glamourPoints)
{
    std::string text = ChallengeFullDescriptionCardView::EntrancePriceTextFormat;
    const auto at = text.find("{0}");
    return text.replace(at, 3, std::to_string(glamourPoints));
}

} // namespace

void ChallengeFullDescriptionCardView::Construct(
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertorService,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _timeConvertorService = std::move(timeConvertorService);
    _timeSync = std::move(timeSync);
    _tutorialEventsService = std::move(tutorialEventsService);
    _logger = std::move(logger);
    _tutorialService = std::move(tutorialService);
}

// Falls back to the default logger, so errors can be logged even before Construct has run.
Platform::ILogger& ChallengeFullDescriptionCardView::Log() const
{
    return _logger ? *_logger : Platform::DefaultLogger();
}

// Builds the component at the first call and returns the same one afterwards. The card's transform
// must be a RectTransform, since the cast is not checked at run time.
PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent&
ChallengeFullDescriptionCardView::Animation()
{
    if (!_rightAppearAnimation)
        _rightAppearAnimation = std::make_unique<PresentationLayer::Views::Common::Dialogs::Animation::RightAppearAnimationComponent>(
            static_cast<Platform::Engine::RectTransform&>(GetTransform()),
            _logger ? _logger : Platform::DefaultLoggerShared());
    return *_rightAppearAnimation;
}

void ChallengeFullDescriptionCardView::Awake()
{
    BaseTargetDialog::Awake();
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* picture = challengeImage.Get())
        _imageLoader->Into(*picture);
    _imageLoader->DisposeWith(*this);
    // The result is dropped: the call only creates the component now rather than at the first
    // Show.
    Animation();
    // Owned by the card, which its button and scroll area never outlive: `this` is alive at every
    // call.
    if (auto* button = hardCloseButton.Get())
        button->OnClick().AddListener([this] { Hide(); }).AddTo(*this);
    if (auto* scroll = scrollRect.Get())
        scroll->OnValueChanged().AddListener([this](Platform::Engine::Vector2 position) { OnScrollChanged(position); })
            .AddTo(*this);
}

// Only the countdown ends here. The presenter stays in place through a disable, until the next
// Show replaces it or OnDestroy ends it.
void ChallengeFullDescriptionCardView::OnDisable()
{
    _schedulerEvent.reset();
}

void ChallengeFullDescriptionCardView::OnDestroy()
{
    _schedulerEvent.reset();
    StopScrollTweens();
    EndPresenter();
    BaseTargetDialog::OnDestroy();
}

void ChallengeFullDescriptionCardView::EndPresenter()
{
    // Emptying the member first means that a second call, or one made from within End, finds
    // nothing to end.
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
}

Platform::Task<> ChallengeFullDescriptionCardView::Show(ChallengePtr target)
{
    // Passes a copy, because `target` is moved into `_model` further down. The task is handed back
    // at the end, so the caller waits on the base dialog.
    Platform::Task<> shown = BaseTargetDialog::Show(target);
    if (_tutorialEventsService)
        _tutorialEventsService->TrackTutorialChallengeReqOpen();
    // While the tutorial service reports itself available, the close button is hidden.
    if (auto* button = hardCloseButton.Get())
        button->GetGameObject().SetActive(!_tutorialService || !_tutorialService->Available());
    // HideToTop switches taps and scrolling off, and a card coming back from there needs them
    // again. ShowFromTop holds scrolling back once more until its tween has ended.
    _clickEnabled = true;
    SetScrolling(true);

    // The earlier presenter ends before a new one is built, so two never drive this view at once.
    EndPresenter();
    if (!Builder)
        throw Platform::InvalidOperationException(Name() + ": the card was not injected, so it has no presenter builder");
    _presenter = Builder->Build<ChallengeCardFullDescriptionPresenter, IChallengeCardFullDescriptionView>(this);
    _presenter->OnStart();

    GetGameObject().SetActive(true);
    _model = std::move(target);
    UpdateModel(_model);

    // A card that left through HideToTop only needs its scroll position taken from 0 back to 1. In
    // the other case it slides in, with the position set to 1 directly. The test comes after
    // UpdateModel, which clears the flag when the countdown is already over.
    if (_alreadyShown)
    {
        ShowFromTop();
    }
    else
    {
        Animation().ShowExternal().Forget();
        _presenter->GoToShowingMode();
        if (auto* scroll = scrollRect.Get())
            scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // The new texts and rewards change the panel's size; rebuilding now avoids waiting for the
    // next layout pass.
    if (auto* rect = panel.Get())
        Platform::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    return shown;
}

// Redraws everything that depends on the challenge. An exception is logged and goes no further, so
// the parts drawn before it keep the new content and the later ones their old.
void ChallengeFullDescriptionCardView::UpdateModel(const ChallengePtr& model)
{
    if (!model)
        return;
    try
    {
        // Puts the picture's tween back to its start; the download callback runs it once the new
        // sprite is there.
        if (auto* tweens = imageTween.Get())
            tweens->ResetAll();
        if (_imageLoader)
            _imageLoader->WithUrl(ApplicationLayer::API::UrlPathUtils::GetChallengeCardPath(model->Id))
                .WithVersion(model->Version)
                .WithDownloadedAction(
                    [fitter = aspectRatioFitter, tweens = imageTween](const Platform::Engine::Sprite& sprite)
                    {
                        // The callback holds handles to the widgets and not the card, and looks
                        // each one up again when the download arrives. A 600 by 300 sprite gives a
                        // ratio of 2; zero height is skipped.
                        const auto rect = sprite.Rect();
                        if (auto* aspect = fitter.Get(); aspect != nullptr && rect.height > 0.0f)
                            aspect->SetAspectRatio(rect.width / rect.height);
                        if (auto* group = tweens.Get())
                            group->RunAll();
                    })
                .StartLoading();

        SetText(topMainTitle, RichText::Escape(model->Name.Get()));
        SetText(description, RichText::Escape(model->FullDescription.Get()));

        SetActive(entrancePart, model->GlamourPoints > 0);
        SetText(entrancePrice, EntranceText(model->GlamourPoints));

        // The entering reward goes first, followed by the model's rewards in their own order. An
        // entering amount of 50 with two rewards gives three gifts; an amount of 0 gives two.
        std::vector<Api::Rewards::GiftViewModel> gifts;
        if (model->EnteringRewardAmount > 0)
        {
            Shared::Models::Rewards::Responses::RewardModel entering;
            entering.Currency = model->EnteringRewardCurrency;
            entering.CurrencyAmount = model->EnteringRewardAmount;
            gifts.emplace_back(std::move(entering), -1.0);
        }
        if (model->Rewards)
            for (const auto& reward : *model->Rewards)
                gifts.emplace_back(reward);
        if (gifts.empty())
        {
            SetActive(rewardsTitle, false);
            // No cards of an earlier challenge stay behind the hidden heading.
            if (auto* grid = gridView.Get())
                grid->Hide();
        }
        else
        {
            SetActive(rewardsTitle, true);
            if (auto* grid = gridView.Get())
                grid->Show(gifts);
            // Arranges the new cards for the top scroll position, without waiting for a scroll
            // event.
            UpdateGrid(1.0f);
        }

        // Before the submit step of the tutorial is completed, the timer shows a fixed time and no
        // countdown is started.
        if (!_tutorialService || _tutorialService->IsStepCompleted(Step::TutorialSubmitLook))
        {
            StartCountdown();
        }
        else if (auto* timer = scheduleTime.Get())
        {
            timer->GetGameObject().SetActive(true);
            timer->SetText(_timeConvertorService->ConvertTimeForCards(TutorialTimeInSeconds));
        }
    }
    catch (...)
    {
        Framework::Logger::LoggerExtensions::LogErrorException(
            &Log(), LogTag, std::current_exception(), "Failed to update model of challenge full description card view");
    }
}

// Works on `_model`, not on the argument of UpdateModel, so `_model` must be set first; Show
// stores it before its redraw.
void ChallengeFullDescriptionCardView::StartCountdown()
{
    if (auto* timer = scheduleTime.Get())
        timer->GetGameObject().SetActive(true);
    // One reading of the clock serves the boundary, the comparison and the event, so the three
    // cannot disagree.
    const Platform::DateTime now = _timeSync->TimeUtcNow();
    const Platform::DateTimeOffset boundary =
        ChallengeExtensions::GetDateTimeOffset(*_model, Platform::DateTimeOffset(now));
    // Drops the countdown of an earlier model even when no new one follows.
    _schedulerEvent.reset();
    // A boundary equal to the current time already counts as reached: the end handling runs at
    // once and nothing is scheduled. One second before it, a countdown starts.
    if (!(Platform::DateTimeOffset(now) < boundary))
    {
        OnCountdownEnd();
        return;
    }
    // Owned by the card, which ends it when disabled or destroyed: `this` is alive at every tick.
    _schedulerEvent = std::make_unique<::Framework::Core::SchedulerEvent>(
        boundary.UtcDateTime(), now, [this] { OnCountdownEnd(); },
        [this](std::int64_t seconds)
        {
            if (auto* timer = scheduleTime.Get())
            {
                timer->GetGameObject().SetActive(true);
                timer->SetText(_timeConvertorService->ConvertTimeForCards(static_cast<double>(seconds)));
            }
        },
        1.0f, _timeSync);
    _schedulerEvent->Schedule();
}

// With `_alreadyShown` cleared, the next Show slides the card in from the start rather than
// scrolling it back.
void ChallengeFullDescriptionCardView::OnCountdownEnd()
{
    _isHiding = false;
    _alreadyShown = false;
}

void ChallengeFullDescriptionCardView::UpdateGrid(float v)
{
    auto* grid = gridView.Get();
    if (grid == nullptr)
        return;
    const float span = scaleEnd - scaleStart;
    // Maps the scroll position to a share between 0 and 1. With a start of 0.2 and an end of 0.7,
    // position 0.45 gives 0.5; a scale power of 0.4 then makes the scale 1.2, and a rotation from
    // 0 to 10 stands at 5. Positions outside the range are clamped, and an empty range counts as
    // 1, which avoids dividing by zero.
    const float t = std::clamp(span != 0.0f ? (v - scaleStart) / span : 1.0f, 0.0f, 1.0f);
    grid->SetGridScale(1.0f + t * scalePower);
    grid->SetRotation(rotationStart + t * (rotationEnd - rotationStart));
    grid->UpdateArrangment();
}

float ChallengeFullDescriptionCardView::VerticalPosition() const
{
    const auto* scroll = scrollRect.Get();
    // Without a scroll area the card counts as fully shown, at position 1.
    return scroll != nullptr ? scroll->VerticalNormalizedPosition() : 1.0f;
}

void ChallengeFullDescriptionCardView::SetScrolling(bool enabled)
{
    if (auto* scroll = scrollRect.Get())
    {
        // Ends leftover momentum, which would otherwise go on moving the content against a tween.
        scroll->StopMovement();
        scroll->SetEnabled(enabled);
    }
}

void ChallengeFullDescriptionCardView::StopScrollTweens()
{
    if (auto* scroll = scrollRect.Get())
        Platform::Engine::Tweens::Kill(scroll);
}

void ChallengeFullDescriptionCardView::OnScrollChanged(Platform::Engine::Vector2 position)
{
    // The tweens change the scroll position too. Without the flag, their own low positions would
    // be taken for a user's scroll and start another hide.
    if (position.y < ScrollLowerThreshold && !_isHiding)
        HideToTop();
    // Movement to any position but the zero vector cancels a pending tap, so a drag does not end
    // as a click.
    if (!(position == Platform::Engine::Vector2{}))
        _clickInProgress = false;
    // Reads the position again instead of using the event's, since HideToTop may have run just
    // above.
    UpdateGrid(VerticalPosition());
}

void ChallengeFullDescriptionCardView::OnPointerDown(Platform::Engine::PointerEventData&)
{
    if (_clickEnabled)
        _clickInProgress = true;
}

void ChallengeFullDescriptionCardView::OnPointerClick(Platform::Engine::PointerEventData&)
{
    if (!_clickEnabled)
        return;
    // Takes the pending press, so it counts once. A press without scrolling hides the card from
    // any position. A press that became a drag hides it only when the card now rests below the
    // upper threshold and no move is running.
    const bool pending = std::exchange(_clickInProgress, false);
    if (pending || (VerticalPosition() < ScrollUpperThreshold && !_isHiding))
        HideToTop();
}

void ChallengeFullDescriptionCardView::HideToTop()
{
    // Taps and scrolling go off before the tween starts, so that the user cannot pull against it.
    // Taps stay off until the next Show.
    _clickEnabled = false;
    SetScrolling(false);
    _isHiding = true;
    StopScrollTweens();
    if (_presenter)
        _presenter->GoToDressUpMode();
    // The raised number marks this move as the latest one; the coroutine compares it after its
    // wait.
    RunHideToTop(Ref<ChallengeFullDescriptionCardView>(this), ++_move).Forget();
    if (_tutorialEventsService)
        _tutorialEventsService->TrackTutorialDressUpScreenOpen();
}

Platform::Task<> ChallengeFullDescriptionCardView::RunHideToTop(Ref<ChallengeFullDescriptionCardView> self, int move)
{
    if (ScrollRect* scroll = self->scrollRect.Get())
    {
        Platform::Engine::Tween tween =
            TweenOf<float>(
                *scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
                [](ScrollRect& s, float value) { s.SetVerticalNormalizedPosition(value); }, 0.0f, HideToTopSeconds)
                .SetEase(Platform::Engine::Ease::InQuad)
                .OnUpdate(
                    [card = self]
                    {
                        // The handle is looked up on every update, as the card may be destroyed
                        // while the tween runs.
                        if (auto* view = card.Get())
                            view->UpdateGrid(view->VerticalPosition());
                    });
        co_await tween.AwaitEnd();
    }
    // A later move stopped this one and goes on in its place.
    if (!self || self->_move != move)
        co_return;
    // Deactivated but not dismissed: `_alreadyShown` makes the next Show scroll the card back up.
    self->GetGameObject().SetActive(false);
    self->_isHiding = false;
    self->_alreadyShown = true;
    self->ClearImage();
}

void ChallengeFullDescriptionCardView::ShowFromTop()
{
    GetGameObject().SetActive(true);
    SetScrolling(false);
    // Set although the card is appearing: the tween starts at low positions, which OnScrollChanged
    // would otherwise answer with HideToTop.
    _isHiding = true;
    if (_presenter)
        _presenter->GoToShowingMode();
    StopScrollTweens();
    UpdateModel(_model);
    RunShowFromTop(Ref<ChallengeFullDescriptionCardView>(this), ++_move).Forget();
}

Platform::Task<> ChallengeFullDescriptionCardView::RunShowFromTop(Ref<ChallengeFullDescriptionCardView> self, int move)
{
    if (ScrollRect* scroll = self->scrollRect.Get())
    {
        Platform::Engine::Tween tween =
            TweenOf<float>(
                *scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
                [](ScrollRect& s, float value) { s.SetVerticalNormalizedPosition(value); }, 1.0f, ShowFromTopSeconds)
                .OnUpdate(
                    [card = self]
                    {
                        if (auto* view = card.Get())
                            view->UpdateGrid(view->VerticalPosition());
                    });
        co_await tween.AwaitEnd();
    }
    // When a later move has taken over, scrolling and the flag are left for that one to settle.
    if (!self || self->_move != move)
        co_return;
    self->SetScrolling(true);
    self->_isHiding = false;
}

void ChallengeFullDescriptionCardView::ClearImage()
{
    // The sprite is taken off the picture before the loader that supplied it is disposed.
    // UpdateModel starts a new load when the card is shown again.
    if (auto* picture = challengeImage.Get())
        picture->SetSprite(std::nullopt);
    if (_imageLoader)
        _imageLoader->Dispose();
}

void ChallengeFullDescriptionCardView::Hide()
{
    RunHide(Ref<ChallengeFullDescriptionCardView>(this), true).Forget();
}

// Same slide-out as Hide, but the presenter is not asked to exit to the menu.
void ChallengeFullDescriptionCardView::HideWithoutLeaving()
{
    RunHide(Ref<ChallengeFullDescriptionCardView>(this), false).Forget();
}

Platform::Task<> ChallengeFullDescriptionCardView::RunHide(Ref<ChallengeFullDescriptionCardView> self, bool leave)
{
    // Ignores the call during another hide or a scroll move in either direction.
    if (self->_isHiding)
        co_return;
    self->_isHiding = true;
    std::exception_ptr failure;
    try
    {
        // The local copy keeps the presenter alive across the wait, even if a Show replaces the
        // member meanwhile.
        if (auto presenter = self->_presenter; presenter && leave)
        {
            Platform::Task<> exited = presenter->ExitToMenu();
            co_await exited;
        }
        // The card may be destroyed during a wait, so the handle is tested after each one before
        // members are used.
        if (!self)
            co_return;
        // The qualified name calls the base dialog's Hide; a plain call would come back to this
        // class's own.
        self->BaseTargetDialog::Hide();
        self->_alreadyShown = false;
        Platform::Task<> slide = self->Animation().HideExternal(LogTag);
        co_await slide;
        if (!self)
            co_return;
        self->GetGameObject().SetActive(false);
        if (auto* grid = self->gridView.Get())
            grid->Hide();
        self->ClearImage();
        self->_isHiding = false;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The failure may arrive after the card is gone, and its logger can then no longer be reached,
    // so null is passed instead.
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(self ? &self->Log() : nullptr, LogTag, failure,
                                                               "Failed to Hide dialog");
}

} // namespace Drapo::Challenges::Cards
