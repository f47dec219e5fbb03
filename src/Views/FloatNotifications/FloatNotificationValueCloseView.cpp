/*
 * Runs one progress card from its entry to its hiding. ShowNotification starts a coroutine that
 * places the card off screen, applies the style and first update, moves it in, plays the progress
 * animation, and repeats the last part if there is a second update. ApplyUpdate stores the update
 * that the bar and text setters calculate from, so it has to run before ProgressAnimation. The
 * card can be destroyed or shown anew during a wait, so the coroutine holds a Ref and a showing
 * number and tests both after each one.
 */
#include "Views/FloatNotifications/FloatNotificationValueCloseView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Text/Formatter.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

using ApplicationLayer::FloatNotifications::LevelUpdateModel;
using ApplicationLayer::FloatNotifications::ProgressNotificationModel;
using ApplicationLayer::FloatNotifications::ProgressStyle;
using Platform::Engine::Ease;
using Platform::Engine::Ref;
using Platform::Engine::Tweens;

namespace
{

using Card = FloatNotificationValueCloseView;

// Turns a destroyed card into an exception instead of a null dereference. ShowSequence drops that
// exception, because it logs only while the card still exists.
Card& Alive(const Ref<Card>& card)
{
    if (!card)
        throw Platform::ObjectDisposedException("The progress card was destroyed.");
    return *card;
}

void SetRightEdge(Platform::Engine::RectTransform& rect, float inset)
{
    // The offset counts from the right anchor, so an inset of 100 is stored as -100. The vertical
    // offset is kept.
    rect.SetOffsetMax({-inset, rect.OffsetMax().y});
}

void SetLeftEdge(Platform::Engine::RectTransform& rect, float at)
{
    rect.SetOffsetMin({at, rect.OffsetMin().y});
}

Platform::Engine::RectTransform* RectOf(Platform::Engine::Component* component)
{
    // The cast requires the component to sit on an object made with a RectTransform. A null
    // component gives null, which the callers test for.
    return component ? static_cast<Platform::Engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

} // namespace

// The pool and the level-up service may be null: the card then skips its return to the pool or the
// level-up request.
void Card::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                     std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUpService,
                     std::shared_ptr<Platform::ILogger> logger)
{
    _gameObjectsPool = std::move(poolService);
    _levelUpService = std::move(levelUpService);
    _logger = std::move(logger);
}

// The result is not clamped: for a range of 100 to 300, 150 gives 0.25 and 350 gives 1.25. The
// callers that turn it into edges do the clamping.
double Card::Progress(const LevelUpdateModel& update, double value)
{
    const double range = static_cast<double>(update.ProgressEnd) - static_cast<double>(update.ProgressStart);
    // An empty or reversed range (two levels with one threshold, the top of the level table) is a
    // full bar.
    if (!(range > 0.0))
        return 1.0;
    return (value - static_cast<double>(update.ProgressStart)) / range;
}

void Card::ShowNotification(const ProgressNotificationModel& model, float y)
{
    // The showing number is taken before the coroutine starts, so the sequence can tell its own
    // showing from a later one on the same card.
    ShowSequence(Ref<Card>(this), BeginShowing(), model, y).Forget();
}

void Card::ReturnToPool()
{
    if (_gameObjectsPool)
        _gameObjectsPool->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId).Release(*this);
}

// Static, with its arguments taken by value, because the coroutine outlives the call that started
// it and possibly the card too.
Platform::Task<> Card::ShowSequence(Ref<Card> self, std::uint64_t showing, ProgressNotificationModel model,
                                    float y)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> sequence = RunSequence(self, showing, std::move(model), y);
        co_await sequence;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // A card given back or destroyed ends its sequence quietly.
    if (failure && self && self->Showing(showing) && !Platform::IsCancellation(failure))
        ::Framework::Logger::LoggerExtensions::LogErrorException(self->_logger.get(), failure,
                                                                 ShowFailedMessage);
}

Platform::Task<> Card::RunSequence(Ref<Card> self, std::uint64_t showing, ProgressNotificationModel model,
                                   float y)
{
    // Needed after each wait, as the card may be gone or serving another showing by then. It can
    // capture `self` by reference because the parameter lives in the coroutine's own frame.
    auto ended = [&self, showing] { return !self || !self->Showing(showing); };
    {
        Card& card = Alive(self);
        // Copied rather than moved, because the steps below still read the local model.
        card._model = model;
        if (auto* rect = card.rectTransform.Get())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, OffScreenPosition});
        card.SetAlreadyDisabled(false);
        // The animation leaves the highlight active at alpha 0, so a reused card has to be reset
        // here.
        if (auto* overlay = card.fillOverlay.Get())
            overlay->GetGameObject().SetActive(false);
        card.SetGlowOn(false);
        card.ApplyStyle(model.Style);
        card.ApplyUpdate(model.FirstUpdate);
        // Not awaited, so the fade runs alongside the move below.
        card.Fade(1.0f);
    }
    Platform::Task<> moving = Alive(self).MoveTo(y);
    co_await moving;
    if (ended())
        co_return;
    Platform::Engine::Sequence filling = Alive(self).ProgressAnimation();
    co_await filling.AwaitEnd();
    if (ended())
        co_return;
    Alive(self).SetGlowOn(false);
    if (model.LastUpdate)
    {
        // The card is faded out before the second update is applied, which hides the jump of text
        // and bar to the new starting values.
        Platform::Engine::Tween out = Alive(self).Fade(0.0f);
        co_await out.AwaitEnd();
        if (ended())
            co_return;
        Alive(self).SetGlowOn(false);
        Alive(self).ApplyUpdate(*model.LastUpdate);
        Platform::Engine::Tween in = Alive(self).Fade(1.0f);
        co_await in.AwaitEnd();
        if (ended())
            co_return;
        Platform::Engine::Sequence second = Alive(self).ProgressAnimation();
        co_await second.AwaitEnd();
        if (ended())
            co_return;
    }
    Card& card = Alive(self);
    // Started but not awaited; Hide follows at once.
    card.Fade(0.0f);
    card.Hide();
}

void Card::ApplyStyle(ProgressStyle style)
{
    const TopNotificationStyle* look = styles.Find(style);
    if (look == nullptr)
        return;
    for (const auto& element : coloredElements)
        if (auto* graphic = element.Get())
            graphic->SetColor(look->Color);
    if (auto* image = icon.Get())
        image->SetSprite(look->Icon);
}

void Card::ApplyUpdate(const LevelUpdateModel& update)
{
    // Must come first: the setters below work out their text and edges from the stored update.
    _currentUpdate = update;
    SetProgressText(update.From);
    if (auto* label = userLevel.Get())
        label->SetText(Platform::Text::Format("{0}", update.NextLevel));
    SetFill(update.From);
    SetRightOverlayEdge(update.From);
    // With both edges at `From`, the highlight is a strip at the tip of the fill. Halfway along a
    // 660-unit bar it runs from 282 to 330.
    SetLeftOverlayEdge(update.From);
}

void Card::SetProgressText(double value)
{
    if (auto* label = experience.Get())
        label->SetText(
            Platform::Text::Format(ProgressFormat, value, static_cast<double>(_currentUpdate.ProgressEnd)));
}

float Card::BarWidth() const
{
    auto* bar = background.Get();
    // Without a bar the width is 0, and the edge calculations then give 0 as well.
    return bar ? bar->Rect().width : 0.0f;
}

float Card::RightInset(double value) const
{
    const double width = BarWidth();
    const double inset = (1.0 - Progress(_currentUpdate, value)) * width;
    // At least `OverlayOffset` units of fill always show.
    return static_cast<float>(std::clamp(inset, 0.0, std::max(0.0, width - OverlayOffset)));
}

void Card::SetFill(double value)
{
    if (auto* rect = RectOf(fill.Get()))
        SetRightEdge(*rect, RightInset(value));
}

void Card::SetRightOverlayEdge(double value)
{
    // Uses the same inset as the fill, so the two right edges coincide.
    if (auto* rect = RectOf(fillOverlay.Get()))
        SetRightEdge(*rect, RightInset(value));
}

void Card::SetLeftOverlayEdge(double value)
{
    auto* rect = RectOf(fillOverlay.Get());
    if (rect == nullptr)
        return;
    const double width = BarWidth();
    // Stays one `OverlayOffset` behind the value: progress 0.25 of 660 gives 117, and anything
    // below 48 units is held at 0.
    const double at = Progress(_currentUpdate, value) * width - OverlayOffset;
    SetLeftEdge(*rect, static_cast<float>(std::clamp(at, 0.0, width)));
}

void Card::SetGlowOn(bool on)
{
    if (auto* glow = levelGlow.Get())
        glow->GetGameObject().SetActive(on);
}

Platform::Engine::Tween Card::Fade(float alpha)
{
    Ref<Card> self(this);
    // Starts from the current alpha, so a fade begun partway through another does not jump. If the
    // card is gone, the getter gives 0 while the setter throws.
    return Owned(Tweens::To<float>([self]
                                   { return self && self->canvasGroup ? self->canvasGroup->Alpha() : 0.0f; },
                                   [self](float value)
                                   {
                                       if (auto* group = Alive(self).canvasGroup.Get())
                                           group->SetAlpha(value);
                                   },
                                   alpha, AnimationTime));
}

// Builds the steps in playing order: the highlight appears, the fill, the highlight's right edge
// and the text advance together, the highlight's left edge catches up, and the highlight fades. A
// full bar adds the glow.
Platform::Engine::Sequence Card::ProgressAnimation()
{
    Ref<Card> self(this);
    const LevelUpdateModel update = _currentUpdate;
    // Takes a pointer to member, so the image is looked up on the live card at each step. Just the
    // alpha is replaced, which keeps the style's colour.
    auto imageAlpha = [self](Platform::Engine::Ref<Platform::Engine::Image> Card::*image, bool switchOn)
    {
        return [self, image, switchOn](float alpha)
        {
            auto* target = (Alive(self).*image).Get();
            if (target == nullptr)
                return;
            if (switchOn)
                target->GetGameObject().SetActive(true);
            auto colour = target->Color();
            colour.a = alpha;
            target->SetColor(colour);
        };
    };
    auto value = [self](void (Card::*apply)(double))
    { return [self, apply](float at) { (Alive(self).*apply)(at); }; };
    auto constant = [](float at) { return [at] { return at; }; };

    // Made active at alpha 0 before the sequence runs, so it cannot flash at its old opacity.
    if (auto* overlay = fillOverlay.Get())
    {
        overlay->GetGameObject().SetActive(true);
        auto colour = overlay->Color();
        colour.a = 0.0f;
        overlay->SetColor(colour);
    }
    Platform::Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::To<float>(constant(0.0f), imageAlpha(&Card::fillOverlay, false), OverlayOpacity,
                                      AnimationTime));
    sequence.Append(Tweens::To<float>(constant(update.From), value(&Card::SetFill), update.To, AnimationTime)
                        .From(update.From)
                        .SetEase(Ease::OutQuart));
    sequence.Join(
        Tweens::To<float>(constant(update.From), value(&Card::SetRightOverlayEdge), update.To, AnimationTime)
            .From(update.From)
            .SetEase(Ease::OutQuart));
    sequence.Join(
        Tweens::To<float>(constant(update.From), value(&Card::SetProgressText), update.To, AnimationTime)
            .From(update.From)
            .SetEase(Ease::OutQuart));
    // Appended rather than joined: the highlight first stretches over the whole gain, then shrinks
    // to its tip. Going from 100 to 200 of 400 on a 660-unit bar, the right edge moves from 165 to
    // 330, then the left from 117 to 282.
    sequence.Append(
        Tweens::To<float>(constant(update.From), value(&Card::SetLeftOverlayEdge), update.To, AnimationTime)
            .From(update.From)
            .SetEase(Ease::OutQuart));
    sequence.Append(Tweens::To<float>(constant(OverlayOpacity), imageAlpha(&Card::fillOverlay, false), 0.0f,
                                      AnimationTime)
                        .From(OverlayOpacity));
    // Compares the raw values: an update ending at 300 of 300 gets the glow, one ending at 299
    // does not.
    if (update.To >= update.ProgressEnd)
    {
        // The glow switches on at transparency 0 when its fade begins.
        sequence.Append(
            Tweens::To<float>(constant(0.0f), imageAlpha(&Card::levelGlow, true), 1.0f, AnimationTime)
                .From(0.0f)
                .OnComplete(
                    [self]
                    {
                        // Runs once the glow is fully visible. The card is checked first because
                        // it may have been destroyed meanwhile.
                        if (self && self->_model.Style == ProgressStyle::ClosetValue && self->_levelUpService)
                            self->_levelUpService->TryAutoLevelUp();
                    }));
    }
    return Owned(sequence);
}

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
