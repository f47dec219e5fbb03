#pragma once

#include "Api/Bank/IBankButtonState.h"
#include "Api/Bank/IBankCurrencyService.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/SpecialOffers/ISpecialOfferService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/DressUp/TopBar/CurrenciesPresenter.h"
#include "Presenters/DressUp/TopBar/ICurrenciesView.h"
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/DressUp/TopBar/NotifierType.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

// The balance widget of the top bar: coins and diamonds (keys are followed but not shown), each
// counted towards a new balance over `Duration` and flashed in its colour while it grows. The
// bar takes its colour group's end look while coins and diamonds together do not pass
// `critValue`, slides off to the right when a screen asks it to through the currency view
// service, carries the badge of the pending daily bonus or the running offer of highest
// priority, and opens the bank when tapped. Main thread only.
class CurrenciesView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::DressUp::TopBar::CurrenciesPresenter,
                                                             Presenters::DressUp::TopBar::ICurrenciesView>,
      public Presenters::DressUp::TopBar::ICurrenciesView
{
public:
    using CurrencyViewState = ApplicationLayer::CurrencyView::CurrencyViewState;

    // Seconds of a count, of a colour change and of the slide.
    static constexpr float Duration = 1.0f;
    static constexpr float ColorDuration = 0.5f;
    static constexpr float SlideDuration = 0.3f;

    Platform::Engine::Ref<Platform::Engine::Label> coinsLabel;
    Platform::Engine::Ref<Platform::Engine::Label> diamondsLabel;
    Platform::Engine::Ref<Common::ExtendedButtons::ExtendedEventButton> currencyButton;
    Platform::Engine::Ref<Platform::Engine::Image> notifierIcon;
    Platform::Engine::Ref<Platform::Engine::Image> notifierBackground;
    Platform::Engine::Color cashIncreaseColor = Platform::Engine::Color::White();
    Platform::Engine::Color diamondsIncreaseColor = Platform::Engine::Color::White();
    Platform::Engine::Color ticketsIncreaseColor = Platform::Engine::Color::White();
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> colorTweenGroup;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> transformTweenGroup;
    int critValue = 400;
    NotifierPresets notifierPresets;

    void Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
                   std::shared_ptr<Api::Bank::IBankCurrencyService> bankCurrencyService,
                   std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> specialOfferService,
                   std::shared_ptr<Api::Bank::IBankButtonState> bankButtonState,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&CurrenciesView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateAll(int keys, int cash, int diamonds) override;
    void UpdateTickets(int value) override;
    void UpdateCash(int value) override;
    void UpdateDiamonds(int value) override;

    // The amounts and colours the labels show now, the button's state and the badge.
    int ShownCash() const { return _cachedCash; }
    int ShownDiamonds() const { return _cachedDiamonds; }
    int ShownKeys() const { return _cachedKeys; }
    Platform::Engine::Color CashColor() const { return _cashCurrentColor; }
    Platform::Engine::Color DiamondsColor() const { return _diamondsCurrentColor; }
    bool VisualsEnabled() const { return _visualsEnabled; }
    NotifierType ShownNotifier() const { return _shownNotifier; }

    // The bar's tap: the bank, when it is loaded, not locked and not already showing.
    void OpenShopDialog();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLabel();
    void UpdateAnimation();
    void OnStateChanged(CurrencyViewState state);
    void EnableButtonVisuals();
    void DisableButtonVisuals();
    void Count(int& shown, int value, Platform::Engine::Color& current, Platform::Engine::Color increase);
    void ChangeColor(Platform::Engine::Color& current, Platform::Engine::Color target);
    void UpdateColors();
    void ChangeDailyBonusNotifierState(bool isAvailable);
    void ChangeOfferNotifierState(const std::vector<Api::SpecialOffers::TimedSpecialOffer>& offers);
    void SetNotifier(NotifierType type, bool active);
    void UpdateNotifier();
    void ApplyNotifierPreset(const BankNotifierModel& model);
    void KillTweens();

    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyViewService;
    std::shared_ptr<Api::Bank::IBankCurrencyService> _bankCurrencyService;
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> _dailyBonusScheduler;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Api::SpecialOffers::ISpecialOfferService> _specialOfferService;
    std::shared_ptr<Api::Bank::IBankButtonState> _bankButtonState;
    std::shared_ptr<Platform::ILogger> _logger;

    std::vector<NotifierType> _activeNotifiers;
    NotifierType _shownNotifier = NotifierType::None;
    int _cachedCash = 0;
    int _cachedKeys = 0;
    int _cachedDiamonds = 0;
    Platform::Engine::Color _cashCurrentColor = Platform::Engine::Color::White();
    Platform::Engine::Color _diamondsCurrentColor = Platform::Engine::Color::White();
    Platform::Engine::Color _ticketsCurrentColor = Platform::Engine::Color::White();
    bool _visualsEnabled = false;
    CurrencyViewState _state = CurrencyViewState::Full;
    CurrencyViewState _animationCacheState = CurrencyViewState::Full;
    Platform::Rx::CompositeDisposable _subscriptions;
    std::vector<Platform::Rx::Disposable> _buttonListeners;
    std::vector<Platform::Rx::Disposable> _visualListeners;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
