/*
 * Shows the cash and diamond balances as running counts, slides the bar in and out, marks the bank
 * button with a notifier and opens the bank on a tap. Count and ChangeColor animate the shown
 * numbers and colours, and each of their steps goes through UpdateLabel, which redraws the texts,
 * switches the button's visuals and starts a slide if the state has changed. A tween is keyed by
 * the address of the member it changes, so a new one can replace the old. Tweens, listeners and
 * subscriptions call into the view and must end with it, which OnDestroy sees to.
 */
#include "Views/DressUp/TopBar/CurrenciesView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Text/Formatter.h"
#include "Views/Bank/BankDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

using Platform::Engine::Color;
using Platform::Engine::RectTransform;
using Platform::Engine::Tweens;

namespace
{

// RRGGBB of the colour, upper case, its alpha dropped.
std::string Hex(const Color& color)
{
    // Clamped first so that a channel never needs more than two digits: 1.2 becomes 255, written
    // FF, and 0.5 gives 127.5, rounded to 128 and written 80.
    const auto channel = [](float value)
    { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

// Holds what the tap needs until the bank's show has ended; the view may go meanwhile.
Platform::Task<> OpenBank(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                          std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                          std::shared_ptr<Platform::ILogger> logger)
{
    // The caller forgets the task, so a failure has to be dealt with here; it is carried out of
    // the handler and logged after it.
    std::exception_ptr failure;
    try
    {
        auto fetched = dialoguesSystem->Get<Bank::BankDialog>();
        Platform::Engine::Ref<Bank::BankDialog> dialog = co_await fetched;
        auto* bank = dialog.Get();
        // A tap while the bank is already showing gives neither a vibration nor a second Show.
        if (bank != nullptr && !bank->IsShowing())
        {
            vibrationService->LightTouch();
            co_await bank->Show();
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Currencies view open bank click failed");
}

} // namespace

// Start uses the currency view, daily bonus and special offer services without testing them, so
// Construct must have set them before it runs.
void CurrenciesView::Construct(
    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
    std::shared_ptr<Api::Bank::IBankCurrencyService> bankCurrencyService,
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOfferService,
    std::shared_ptr<Api::Bank::IBankButtonState> bankButtonState, std::shared_ptr<Platform::ILogger> logger)
{
    _vibrationService = std::move(vibrationService);
    _dialoguesSystem = std::move(dialoguesSystem);
    _currencyViewService = std::move(currencyViewService);
    _bankCurrencyService = std::move(bankCurrencyService);
    _dailyBonusScheduler = std::move(dailyBonusScheduler);
    _tutorialService = std::move(tutorialService);
    _specialOfferService = std::move(specialOfferService);
    _bankButtonState = std::move(bankButtonState);
    _logger = std::move(logger);
}

void CurrenciesView::Start()
{
    // The button begins with its visuals on; UpdateLabel then turns them off if the balance calls
    // for it.
    EnableButtonVisuals();
    BaseViewWithPresenter::Start();
    _currencyViewService->StateChanged()
        .Subscribe([this](CurrencyViewState state) { OnStateChanged(state); })
        .AddTo(_subscriptions);
    // Removed when the view is destroyed, so `this` is alive at every event.
    if (auto* button = currencyButton.Get())
    {
        _buttonListeners.push_back(button->OnClick().AddListener([this] { OpenShopDialog(); }));
        // These listeners play the movement of a press and stay for the view's whole life, unlike
        // the colour ones of EnableButtonVisuals, which come and go with the balance.
        const auto forward = [this]
        {
            if (auto* group = transformTweenGroup.Get())
                group->RunAll();
        };
        const auto backward = [this]
        {
            if (auto* group = transformTweenGroup.Get())
                group->InverseAll();
        };
        _buttonListeners.push_back(button->OnPressed().AddListener(forward));
        _buttonListeners.push_back(button->OnNormal().AddListener(backward));
        _buttonListeners.push_back(button->OnSelected().AddListener(backward));
    }
    _dailyBonusScheduler->DailyAvailability()
        .Subscribe([this](bool available) { ChangeDailyBonusNotifierState(available); })
        .AddTo(_subscriptions);
    _specialOfferService->SpecialOffer()
        .Subscribe([this](const std::vector<Api::SpecialOffers::TimedSpecialOffer>& offers)
                   { ChangeOfferNotifierState(offers); })
        .AddTo(_subscriptions);
}

void CurrenciesView::OnDestroy()
{
    // Event sources are cut off first, so that none of them starts new work, and the tweens are
    // killed last, so that one started during the steps before is ended too.
    for (auto& listener : _buttonListeners)
        listener.Dispose();
    _buttonListeners.clear();
    _subscriptions.Dispose();
    BaseViewWithPresenter::OnDestroy();
    DisableButtonVisuals();
    KillTweens();
}

// The targets are those given to SetTarget in Count, ChangeColor and UpdateAnimation. A tween with
// a new target needs its own Kill here.
void CurrenciesView::KillTweens()
{
    // The counts, colour changes and the slide call back into the view.
    Tweens::Kill(&_cachedCash);
    Tweens::Kill(&_cachedKeys);
    Tweens::Kill(&_cachedDiamonds);
    Tweens::Kill(&_cashCurrentColor);
    Tweens::Kill(&_diamondsCurrentColor);
    Tweens::Kill(&_ticketsCurrentColor);
    Tweens::Kill(&GetTransform());
}

void CurrenciesView::UpdateAll(int keys, int cash, int diamonds)
{
    // Running counts are stopped before the values are set, or their next step would write over
    // them. The new amounts appear at once, without counting.
    Tweens::Kill(&_cachedCash);
    Tweens::Kill(&_cachedKeys);
    Tweens::Kill(&_cachedDiamonds);
    _cachedKeys = keys;
    _cachedCash = cash;
    _cachedDiamonds = diamonds;
    UpdateLabel();
}

// The ticket balance lives in _cachedKeys, the field UpdateAll sets from keys. UpdateLabel writes
// no text for it, so only the stored number and its colour change.
void CurrenciesView::UpdateTickets(int value) { Count(_cachedKeys, value, _ticketsCurrentColor, ticketsIncreaseColor); }
void CurrenciesView::UpdateCash(int value) { Count(_cachedCash, value, _cashCurrentColor, cashIncreaseColor); }
void CurrenciesView::UpdateDiamonds(int value)
{
    Count(_cachedDiamonds, value, _diamondsCurrentColor, diamondsIncreaseColor);
}

void CurrenciesView::Count(int& shown, int value, Color& current, Color increase)
{
    // Only a rise is tinted, measured from the amount now shown and not from the last target: a
    // count stopped at 150 on its way to 200 still rises when the new balance is 180.
    if (shown < value)
        ChangeColor(current, increase);
    // A new balance takes over from a count still running, from the amount it reached.
    Tweens::Kill(&shown);
    // Widened to 64 bits so that the difference of two far apart values of opposite sign cannot
    // overflow.
    const std::int64_t from = shown;
    const std::int64_t to = value;
    int* target = &shown;
    // The tween runs over progress, not over the balance, because a float cannot hold every whole
    // number above 16777216. From 100 to 250, progress 0.5 gives 100 + 75 = 175, and progress 1
    // gives exactly 250.
    Tweens::To<float>(
        [] { return 0.0f; },
        [this, target, from, to](float progress)
        {
            *target = static_cast<int>(from + std::llround(static_cast<double>(to - from) * progress));
            UpdateLabel();
        },
        1.0f, Duration)
        .SetTarget(target)
        .OnComplete([this] { UpdateColors(); });
}

void CurrenciesView::ChangeColor(Color& current, Color target)
{
    const float dr = current.r - target.r;
    const float dg = current.g - target.g;
    const float db = current.b - target.b;
    const float da = current.a - target.a;
    // A squared distance, so colours closer than 0.00001 count as equal. One step of an 8-bit
    // channel is about 0.004 and still passes. Without this test UpdateColors would start tweens
    // for colours that are already white.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f)
        return;
    // The new change starts from the colour reached so far, so replacing a running one makes no
    // jump.
    Tweens::Kill(&current);
    Color* colour = &current;
    Tweens::To<Color>([colour] { return *colour; },
                      [this, colour](Color value)
                      {
                          *colour = value;
                          UpdateLabel();
                      },
                      target, ColorDuration)
        .SetTarget(colour);
}

// Runs at the end of each completed count and sends all three colours back to white, not just the
// one that was counted.
void CurrenciesView::UpdateColors()
{
    ChangeColor(_cashCurrentColor, Color::White());
    ChangeColor(_diamondsCurrentColor, Color::White());
    ChangeColor(_ticketsCurrentColor, Color::White());
}

void CurrenciesView::UpdateLabel()
{
    // Summed in 64 bits, as two large balances could overflow an int. With a critValue of 100, 60
    // cash and 40 diamonds turn the visuals off, and one more of either turns them on. The test
    // uses the shown amounts, so the switch can happen in the middle of a count.
    if (static_cast<std::int64_t>(critValue) >= static_cast<std::int64_t>(_cachedCash) + _cachedDiamonds)
        DisableButtonVisuals();
    else
        EnableButtonVisuals();

    // During the tutorial an empty balance is hidden altogether; otherwise it is shown as 0.
    const bool tutorial = _tutorialService && _tutorialService->Available();
    if (auto* label = coinsLabel.Get())
    {
        // The icon stands outside the colour tag, so the tag colours only the number. N0 groups
        // the digits and drops decimals, as in 12,500.
        label->SetText(Platform::Text::Format("<sprite=0 tint><color=#{0}>{1:N0}</color>", Hex(_cashCurrentColor),
                                              _cachedCash));
        label->GetGameObject().SetActive(!tutorial || _cachedCash > 0);
    }
    if (auto* label = diamondsLabel.Get())
    {
        label->SetText(Platform::Text::Format("<sprite=1 tint><color=#{0}>{1:N0}</color>",
                                              Hex(_diamondsCurrentColor), _cachedDiamonds));
        label->GetGameObject().SetActive(!tutorial || _cachedDiamonds > 0);
    }
    // OnStateChanged reaches the slide only through this call. Steps of a count come here as well,
    // but they leave the slide alone while the state is the same.
    UpdateAnimation();
}

void CurrenciesView::EnableButtonVisuals()
{
    // UpdateLabel calls this at every step of a count, so without the guard the listeners would
    // pile up.
    if (_visualsEnabled)
        return;
    if (auto* button = currencyButton.Get())
    {
        const auto forward = [this]
        {
            if (auto* group = colorTweenGroup.Get())
                group->RunAll();
        };
        const auto backward = [this]
        {
            if (auto* group = colorTweenGroup.Get())
                group->InverseAll();
        };
        _visualListeners.push_back(button->OnPressed().AddListener(forward));
        _visualListeners.push_back(button->OnNormal().AddListener(backward));
        _visualListeners.push_back(button->OnSelected().AddListener(backward));
    }
    // Takes back the RunAllForce that DisableButtonVisuals leaves behind.
    if (auto* group = colorTweenGroup.Get())
        group->InverseAllForce();
    _visualsEnabled = true;
}

void CurrenciesView::DisableButtonVisuals()
{
    if (!_visualsEnabled)
        return;
    // Only the colour listeners go. Those in _buttonListeners stay, so the button still moves and
    // still opens the bank.
    for (auto& listener : _visualListeners)
        listener.Dispose();
    _visualListeners.clear();
    if (auto* group = colorTweenGroup.Get())
        group->RunAllForce();
    _visualsEnabled = false;
}

void CurrenciesView::OnStateChanged(CurrencyViewState state)
{
    _state = state;
    UpdateLabel();
}

void CurrenciesView::UpdateAnimation()
{
    if (_state == _animationCacheState)
        return;
    _animationCacheState = _state;
    auto& rect = static_cast<RectTransform&>(GetTransform());
    // A slide still running would go on writing the position, also over the direct set of Hide. A
    // new slide begins where the old one stopped.
    Tweens::Kill(&rect);
    // Hiding moves the bar by its own width: at a width of 300 it goes to x = 300, and showing
    // brings it back to 0. The width is read at each change of state, so a new layout is taken
    // into account.
    const float width = rect.Rect().width;
    const auto slideTo = [&rect](float x)
    {
        RectTransform* moved = &rect;
        Tweens::To<float>([moved] { return moved->AnchoredPosition().x; },
                          [moved](float value) { moved->SetAnchoredPosition({value, moved->AnchoredPosition().y}); },
                          x, SlideDuration)
            .SetTarget(moved);
    };
    switch (_state)
    {
    case CurrencyViewState::HideAnimated:
        slideTo(width);
        break;
    case CurrencyViewState::Hide:
        rect.SetAnchoredPosition({width, rect.AnchoredPosition().y});
        break;
    // Every state other than the two hiding ones brings the bar into view.
    default:
        slideTo(0.0f);
        break;
    }
}

void CurrenciesView::ChangeDailyBonusNotifierState(bool isAvailable)
{
    SetNotifier(NotifierType::Daily, isAvailable);
    UpdateNotifier();
}

void CurrenciesView::ChangeOfferNotifierState(const std::vector<Api::SpecialOffers::TimedSpecialOffer>& offers)
{
    // Offers without a store product and one-time offers raise no notifier. A list holding nothing
    // else counts 0 and clears the mark.
    const auto count = std::count_if(offers.begin(), offers.end(),
                                     [](const Api::SpecialOffers::TimedSpecialOffer& offer)
                                     { return offer.StoreProductId.has_value() && !offer.IsOneTime(); });
    SetNotifier(NotifierType::Offer, count > 0);
    UpdateNotifier();
}

void CurrenciesView::SetNotifier(NotifierType type, bool active)
{
    // A type stands in the list at most once, so a repeated event with the same answer changes
    // nothing.
    const auto found = std::find(_activeNotifiers.begin(), _activeNotifiers.end(), type);
    if (found != _activeNotifiers.end() && !active)
        _activeNotifiers.erase(found);
    else if (found == _activeNotifiers.end() && active)
        _activeNotifiers.push_back(type);
}

void CurrenciesView::UpdateNotifier()
{
    // Static because presetOf returns a reference, and the fallback for a type without a preset
    // has to outlive the call.
    static const BankNotifierModel none;
    const auto presetOf = [this](NotifierType type) -> const BankNotifierModel&
    {
        const auto found = notifierPresets.find(type);
        return found != notifierPresets.end() ? found->second : none;
    };
    NotifierType held = NotifierType::None;
    // The comparison is strict, so of two equal priorities the one activated first is held, and a
    // type must beat the preset of None to show at all. With None at 0, Daily at 1 and Offer at 2,
    // Offer is shown, and Daily returns once Offer is cleared.
    for (NotifierType type : _activeNotifiers)
        if (presetOf(type).Priority > presetOf(held).Priority)
            held = type;
    _shownNotifier = held;
    // With no active type the preset of None is applied, and its Active flag decides whether icon
    // and background are seen.
    ApplyNotifierPreset(presetOf(held));
}

void CurrenciesView::ApplyNotifierPreset(const BankNotifierModel& model)
{
    if (auto* icon = notifierIcon.Get())
    {
        icon->SetColor(model.IconColor);
        icon->SetSprite(model.NotifierIconSprite);
        static_cast<RectTransform&>(icon->GetTransform()).SetSizeDelta({model.NotifierIconSize, model.NotifierIconSize});
        icon->GetGameObject().SetActive(model.Active);
    }
    if (auto* back = notifierBackground.Get())
    {
        back->SetColor(model.BackgroundColor);
        static_cast<RectTransform&>(back->GetTransform()).SetSizeDelta({model.NotifierBackSize, model.NotifierBackSize});
        back->GetGameObject().SetActive(model.Active);
    }
}

void CurrenciesView::OpenShopDialog()
{
    // Until the bank's model is initialised a tap does nothing; it is not remembered for later.
    if (!_bankCurrencyService || !_bankCurrencyService->IsModelInitialized())
        return;
    if (_bankButtonState && _bankButtonState->DisableInteract())
        return;
    if (_dialoguesSystem)
        OpenBank(_dialoguesSystem, _vibrationService, _logger).Forget();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
