#pragma once

// The daily gift claimed as the whole-game players claim it, one step a frame once the previous one
// has shown its effect: once the scheduler says the gift is due, a tap on the currency bar's bank
// button (whether the bar showed the daily gift's badge is kept); once the bank shows its daily
// gift button in the claim look, `onBankShown` and a tap on the button; the daily bonus dialog's
// Collect; once the dialog has gone and the wallet has changed (or, for a claim the server refuses,
// the dialog only), the wallet before and after, and 1.5 s later the button's look and counter,
// are kept (a refused claim's wallet then). A step that waits longer than 20 s gives up.

#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Bank/DailyGift/DailyGiftView.h"
#include "Views/DressUp/TopBar/CurrenciesView.h"
#include "Views/Gifts/Dialogs/DailyBonusDialog.h"

#include <functional>
#include <map>
#include <string>

namespace Support
{

using Wallets = std::map<Drapo::Shared::Models::Balance::Currency, int>;

inline Wallets ReadWallets(Platform::DI::DiContainer& container)
{
    using Drapo::Shared::Models::Balance::Currency;
    auto wallet = container.Resolve<Framework::Wallet::IWallet>();
    return {{Currency::Coin, static_cast<int>(wallet->GetAmountOf(Currency::Coin))},
            {Currency::Diamond, static_cast<int>(wallet->GetAmountOf(Currency::Diamond))}};
}

struct DailyGiftRecord
{
    // The currency bar showed the daily gift's badge when its bank button was tapped.
    bool badgeShown = false;
    Wallets before;
    Wallets after;
    // Once paid: the button in its counter look, and the counter's text.
    bool counterAfter = false;
    std::string timerAfter;
    // Where the claim waits (or gave up).
    std::string stage = "bank button";
};

class DailyGiftSteps
{
public:
    enum class State
    {
        Going,
        Done,
        GaveUp,
    };

    // Called once the bank shows the button in its claim look, right before its tap.
    std::function<void()> onBankShown;
    // False for a claim the server refuses: the step after Collect waits for the dialog to go only.
    bool expectPaid = true;

    static Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView* GiftButton()
    {
        auto* object = Platform::Engine::GameObject::Find("DailyGiftButton");
        return object != nullptr && object->ActiveInHierarchy()
                   ? object->GetComponent<Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView>()
                   : nullptr;
    }
    static bool ClaimLook(const Drapo::PresentationLayer::Views::Bank::Views::DailyGift::DailyGiftView& view)
    {
        return view.readyLabel->GetGameObject().ActiveSelf() && view.button->Interactable();
    }

    State Step(Platform::DI::DiContainer& container, double now, DailyGiftRecord& record)
    {
        if (_step == Phase::Done)
            return State::Done;
        if (_step == Phase::GaveUp)
            return State::GaveUp;
        if (now < _waitUntil)
            return State::Going;
        if (_stepStart < 0.0)
            _stepStart = now;
        switch (_step)
        {
        case Phase::BankButton:
            if (!Due(container))
                return Give(now);
            if (auto* bar = Platform::Engine::GameObject::Find("CurrencyBar"))
                if (auto* view = bar->GetComponent<Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView>())
                    if (auto* button = view->currencyButton.Get())
                    {
                        record.badgeShown = view->ShownNotifier() == Drapo::PresentationLayer::Views::DressUp::Views::
                                                                         TopBar::NotifierType::Daily;
                        button->OnClick().Invoke();
                        return Next(now, Phase::GiftButton, record, "gift button");
                    }
            return Give(now);
        case Phase::GiftButton:
            if (Shown<Drapo::PresentationLayer::Views::Bank::BankDialog>("BankDialog") != nullptr)
                if (auto* gift = GiftButton(); gift != nullptr && ClaimLook(*gift) && Due(container))
                {
                    if (onBankShown)
                        onBankShown();
                    record.before = ReadWallets(container);
                    gift->button->OnClick().Invoke();
                    return Next(now, Phase::Collect, record, "collect");
                }
            return Give(now);
        case Phase::Collect:
            if (auto* dialog = Shown<Drapo::PresentationLayer::Views::Gifts::Dialogs::DailyBonusDialog>("DailyBonusDialog"))
                if (auto* collect = dialog->boostedStage->collectButton.Get();
                    collect != nullptr && collect->GetGameObject().ActiveInHierarchy())
                {
                    collect->OnClick().Invoke();
                    return Next(now, Phase::Paid, record, "paid");
                }
            return Give(now);
        case Phase::Paid:
            if (Shown<Drapo::PresentationLayer::Views::Gifts::Dialogs::DailyBonusDialog>("DailyBonusDialog") == nullptr &&
                (!expectPaid || ReadWallets(container) != record.before))
            {
                record.after = ReadWallets(container);
                // The counter's first second may still show the whole day: a server clock kept
                // by the device's own ticks is up to a second behind.
                _step = Phase::Counter;
                _waitUntil = now + 1.5;
                record.stage = "counter";
                return State::Going;
            }
            return Give(now);
        case Phase::Counter:
            if (!expectPaid)
                record.after = ReadWallets(container);
            if (auto* gift = GiftButton())
            {
                record.counterAfter = !ClaimLook(*gift) && gift->timerLabel->GetGameObject().ActiveSelf();
                record.timerAfter = gift->timerLabel->Text();
            }
            record.stage = "done";
            _step = Phase::Done;
            return State::Done;
        case Phase::Done:
        case Phase::GaveUp:
            break;
        }
        return State::Going;
    }

private:
    enum class Phase
    {
        BankButton,
        GiftButton,
        Collect,
        Paid,
        Counter,
        Done,
        GaveUp,
    };

    static bool Due(Platform::DI::DiContainer& container)
    {
        return container.Resolve<Drapo::Api::DailyBonus::IDailyBonusScheduler>()->CurrentDailyAvailability();
    }

    template <typename T> static T* Shown(const char* name)
    {
        auto* object = Platform::Engine::GameObject::Find(name);
        auto* dialog = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
        return dialog != nullptr && dialog->IsShowing() ? dialog : nullptr;
    }

    State Next(double now, Phase step, DailyGiftRecord& record, const char* stage)
    {
        _step = step;
        _stepStart = now;
        _waitUntil = now + 0.8;
        record.stage = stage;
        return State::Going;
    }
    State Give(double now)
    {
        if (now - _stepStart <= 20.0)
            return State::Going;
        _step = Phase::GaveUp;
        return State::GaveUp;
    }

    Phase _step = Phase::BankButton;
    double _stepStart = -1.0;
    double _waitUntil = 0.0;
};

} // namespace Support
