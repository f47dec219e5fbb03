/*
 * Runs the checkout dialog: it shows what a look costs, offers the ways to pay, and hands the
 * player's choice to a presenter. Each Show builds a new presenter, gives it the model and sets
 * which buttons are visible; hiding ends that presenter before the slide out. Clicks read the
 * current presenter and target at the time of the click, so the listeners are added once, in
 * Start. Longer work runs in static coroutines that hold a Ref to the dialog and check it after
 * waiting, since the dialog may be gone by then.
 */
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialog.h"

#include "Views/Bank/BankDialog.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

using ApplicationLayer::Bank::BankPurchaseModel;
using ApplicationLayer::Checkout::CheckoutModel;
using ApplicationLayer::Checkout::CheckoutType;
using Platform::Engine::Ref;
using PresentationLayer::CheckOut::CheckOutPresenter;
using PresentationLayer::CheckOut::CheckoutItemModel;

void CheckoutDialog::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                               std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

// Creates the animation on first use, so Show does not depend on Awake having run. The cast is
// unchecked and needs the dialog to stand on a RectTransform.
Common::Dialogs::Animation::IDialogAnimationComponent& CheckoutDialog::Animation()
{
    if (!_animation)
        _animation = std::make_unique<Common::Dialogs::Animation::BottomAppearAnimationComponent>(
            static_cast<Platform::Engine::RectTransform&>(GetTransform()),
            _logger ? _logger : Platform::DefaultLoggerShared());
    return *_animation;
}

void CheckoutDialog::Awake()
{
    BaseTargetDialog::Awake();
    Animation();
}

void CheckoutDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog, which ends them when it is destroyed: `this` is alive at every click.
    if (auto* button = powerUps.Get())
        button->OnClick()
            .AddListener(
                [this]
                {
                    if (_presenter)
                        _presenter->OnPowerUpsClick().Forget();
                })
            .AddTo(*this);
    if (auto* button = getIt.Get())
        button->OnClick()
            .AddListener(
                [this]
                {
                    // Target() is read on the click, so the button acts on the model shown last
                    // and not on the one present at Start.
                    if (_presenter)
                        _presenter->OnGetItClick(Target());
                })
            .AddTo(*this);
    if (auto* button = keyVoting.Get())
        button->OnClick()
            .AddListener(
                [this]
                {
                    if (_presenter)
                        _presenter->OpenVoting();
                })
            .AddTo(*this);
}

void CheckoutDialog::OnEnable()
{
    // Subscribed on each enable and disposed on each disable, so a dialog that is opened again
    // does not handle one click twice.
    if (auto* packs = purchase.Get())
        _purchaseClicks =
            packs->PurchaseClick().Subscribe(
                [this](const Drapo::ApplicationLayer::Bank::BankPurchaseModelWithPlace& choice)
                {
                    // The dialog's handler takes the pack alone: its place is always the bulk purchase.
                    if (choice.BankModel)
                        OnPurchaseClick(*choice.BankModel).Forget();
                });
}

void CheckoutDialog::OnDisable()
{
    if (auto* packs = purchase.Get())
        packs->Clear();
    _purchaseClicks.Dispose();
}

void CheckoutDialog::OnDestroy()
{
    EndPresenter();
    _purchaseClicks.Dispose();
    BaseTargetDialog::OnDestroy();
}

void CheckoutDialog::EndPresenter()
{
    // The member is null before End runs, so Show, the hide sequence and OnDestroy can each call
    // this and the presenter still ends once.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

Platform::Task<> CheckoutDialog::Show(CheckoutModel target)
{
    Animation().ShowExternal().Forget();
    if (auto* label = title.Get())
        label->SetText(target.Title);
    if (auto* label = message.Get())
        label->SetText(target.Message);
    if (auto* backdrop = fade.Get())
        backdrop->SetActive(true);

    // The dialog may be shown again without being hidden; the old presenter must end before a new
    // one takes over the view.
    EndPresenter();
    _presenter = Builder->Build<CheckOutPresenter>(static_cast<PresentationLayer::CheckOut::ICheckOutView*>(this));
    _presenter->OnStart();
    // Sent after OnStart, so that a subscription made there receives this model.
    _onModelUpdate.OnNext(target);

    const auto& look = target.CheckoutLook;
    // Voting is offered just for a look that still needs tickets; a model without a look hides the
    // button.
    if (auto* button = keyVoting.Get())
        button->GetGameObject().SetActive(look && look->TicketsNeeded > 0);
    // Spend hides the power-ups and Purchase hides the get-it button. So Purchase leaves power-ups
    // and the packs, and Spend leaves get-it without packs.
    if (auto* button = powerUps.Get())
        button->GetGameObject().SetActive(target.CheckoutType != CheckoutType::Spend);
    if (auto* button = getIt.Get())
        button->GetGameObject().SetActive(target.CheckoutType != CheckoutType::Purchase);

    // Without a look the amount to buy counts as 0.
    auto packs = _presenter->GetBankPurchaseModels(look ? look->DiamondsToPurchase : 0);
    if (auto* list = purchase.Get())
    {
        // The packs are filled in for every checkout type, but the list is visible for Purchase
        // alone.
        list->GetGameObject().SetActive(target.CheckoutType == CheckoutType::Purchase);
        list->Show(packs);
    }
    // Must stay last: the model is moved away here, and `look` above refers into it.
    return BaseTargetDialog::Show(std::move(target));
}

void CheckoutDialog::Hide()
{
    HideSequence(Ref<CheckoutDialog>(this)).Forget();
}

Platform::Task<> CheckoutDialog::HideSequence(Ref<CheckoutDialog> self)
{
    // Ended before the slide, so that taps on a dialog already on its way out reach no presenter.
    self->EndPresenter();
    if (auto* backdrop = self->fade.Get())
        backdrop->SetActive(false);
    Platform::Task<> slide = self->Animation().HideExternal(LogTag);
    co_await slide;
    if (!self)
        co_return;
    self->GetGameObject().SetActive(false);
    self->BaseTargetDialog::Hide();
    // The cells are released after the slide, so they stay in view while the dialog moves out.
    if (auto* strip = self->items.Get())
        strip->ReleaseAll();
}

void CheckoutDialog::ShowCheckoutItems(std::vector<CheckoutItemModel> cells)
{
    if (auto* strip = items.Get())
        strip->Show(cells);
}

Platform::Task<> CheckoutDialog::ShowBankDialog()
{
    return _dialoguesSystem->Show<Bank::BankDialog>();
}

void CheckoutDialog::ShowProgress(float rotatingSpeed)
{
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(rotatingSpeed);
}

void CheckoutDialog::HideProgress()
{
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
    // The end of the progress closes the whole dialog, not just the spinner.
    Hide();
}

Platform::Task<> CheckoutDialog::ShowLoader()
{
    return FetchAndShowLoader(Ref<CheckoutDialog>(this));
}

Platform::Task<> CheckoutDialog::FetchAndShowLoader(Ref<CheckoutDialog> self)
{
    // The loader is fetched once and kept; if the kept one has been destroyed, its Ref is empty
    // and it is fetched again.
    if (!self->_submitLoader)
    {
        auto fetched = self->_dialoguesSystem->Get<Common::Dialogs::WaitingFullScreenLoader>();
        Ref<Common::Dialogs::WaitingFullScreenLoader> waiting = co_await fetched;
        // Fetching may take longer than the dialog lives; there is then nowhere to keep the
        // loader.
        if (!self)
            co_return;
        self->_submitLoader = waiting;
    }
    if (auto* waiting = self->_submitLoader.Get())
    {
        Platform::Task<> shown = waiting->Show();
        co_await shown;
    }
}

void CheckoutDialog::HideLoader()
{
    if (auto* waiting = _submitLoader.Get())
        waiting->Hide();
}

Platform::Task<> CheckoutDialog::OnPurchaseClick(BankPurchaseModel pack)
{
    // The coroutine gets its own share of the presenter and its own copies of the model and pack,
    // so a Hide or a new Show during the purchase does not pull them away.
    return Purchase(Ref<CheckoutDialog>(this), _presenter, Target(), std::move(pack));
}

Platform::Task<> CheckoutDialog::Purchase(Ref<CheckoutDialog> self, std::shared_ptr<CheckOutPresenter> presenter,
                                          CheckoutModel model, BankPurchaseModel pack)
{
    if (!presenter)
        co_return;
    // A failure is held back until the loader is hidden, then thrown on, so success and failure
    // share one way out.
    std::exception_ptr failure;
    try
    {
        // The loader is up before the purchase begins. If the dialog is destroyed meanwhile, the
        // purchase is not started.
        Platform::Task<> loading = self->ShowLoader();
        co_await loading;
        if (!self)
            co_return;
        Platform::Task<> bought = presenter->OnPurchaseClick(std::move(model), std::move(pack));
        co_await bought;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The waiting loader never stays up over a failed purchase.
    if (self)
        self->HideLoader();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
