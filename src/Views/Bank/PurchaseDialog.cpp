/*
 * Runs one showing of the item-purchase dialog at a time and passes the user's choices to the
 * presenter. Show builds and starts a presenter, then publishes the item; the IPurchaseView
 * setters fill in the texts, the mode and the packs. Pack taps and the exchange button both go out
 * through `_onPurchase`. The asynchronous steps are static coroutines that hold a Ref instead of
 * `this`, because the dialog can be destroyed while they wait, so they test the Ref again after a
 * wait before using it.
 */
#include "Views/Bank/PurchaseDialog.h"

#include "Framework/Core/Extensions/AsyncExtensions.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Views/Bank/BankDialog.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::Bank
{

using ApplicationLayer::Bank::BankPurchaseModel;
using ApplicationLayer::Bank::BankPurchaseModelWithPlace;
using ApplicationLayer::Bank::PurchasePlace;
using Platform::Engine::Ref;

void PurchaseDialog::Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                               std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                               std::shared_ptr<Platform::ILogger> logger)
{
    _vibrationService = std::move(vibrationService);
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

Common::Dialogs::Animation::IDialogAnimationComponent& PurchaseDialog::DialogAnimation()
{
    // Built once, on first use, with the logger held at that moment or the default one; a logger
    // injected later is not passed on to it.
    if (!_dialogAnimation)
        _dialogAnimation = std::make_unique<Common::Dialogs::Animation::BottomAppearAnimationComponent>(
            static_cast<Platform::Engine::RectTransform&>(GetTransform()),
            _logger ? _logger : Platform::DefaultLoggerShared());
    return *_dialogAnimation;
}

void PurchaseDialog::Awake()
{
    BaseTargetDialog::Awake();
    // Called only to have the animation component built by now; the returned reference is not
    // needed.
    DialogAnimation();
}

void PurchaseDialog::Start()
{
    BaseTargetDialog::Start();
    // Owned by the dialog: `this` is alive at every click.
    if (auto* button = powerUps.Get())
        button->OnClick().AddListener([this] { OpenBank(); }).AddTo(*this);
    if (auto* button = get.Get())
        button->OnClick().AddListener([this] { Exchange(); }).AddTo(*this);
}

void PurchaseDialog::OnEnable()
{
    // The subscription lasts from enable to disable. The task can be forgotten because
    // AwaitPurchase catches what the purchase throws.
    if (auto* packs = purchase.Get())
        _purchaseClicks = packs->PurchaseClick().Subscribe([this](const BankPurchaseModelWithPlace& choice)
                                                           { OnPurchaseClick(choice).Forget(); });
}

void PurchaseDialog::OnDisable()
{
    // The cards go back to their pool whenever the dialog is deactivated, so a later showing needs
    // UpdatePurchaseModel again to list packs.
    if (auto* packs = purchase.Get())
        packs->Clear();
    _purchaseClicks.Dispose();
}

void PurchaseDialog::OnDestroy()
{
    EndPresenter();
    _purchaseClicks.Dispose();
    BaseTargetDialog::OnDestroy();
}

void PurchaseDialog::EndPresenter()
{
    // Moving the pointer out leaves `_presenter` null before End runs, so Show, Hide and OnDestroy
    // can each call this and a presenter is still ended only once.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

Platform::Task<> PurchaseDialog::Show(std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem)
{
    // Covers a Show that follows another without a Hide between them: the earlier presenter ends
    // before its successor is built.
    EndPresenter();
    SetMode(false);
    if (auto* button = get.Get())
        button->GetGameObject().SetActive(false);
    _presenter = Builder->Build<ItemPurchase::PurchasePresenter>(static_cast<ApplicationLayer::Bank::IPurchaseView*>(this));
    _presenter->OnStart();
    // Comes after OnStart because a Subject does not replay: a presenter that subscribes while
    // starting would miss an item published earlier.
    _onShow.OnNext(shopItem);
    if (auto* backdrop = fade.Get())
        backdrop->SetActive(true);
    DialogAnimation().ShowExternal().Forget();
    // `shopItem` is moved from here, so this has to stay after the OnNext that still reads it.
    return BaseTargetDialog::Show(std::move(shopItem));
}

void PurchaseDialog::Hide()
{
    BaseTargetDialog::Hide();
    if (auto* backdrop = fade.Get())
        backdrop->SetActive(false);
    EndPresenter();
    HideSequence(Ref<PurchaseDialog>(this)).Forget();
}

Platform::Task<> PurchaseDialog::HideSequence(Ref<PurchaseDialog> self)
{
    // `self` is used unchecked only up to the first wait; after the slide it may be empty.
    Platform::Task<> slide = self->DialogAnimation().HideExternal(LogTag);
    co_await slide;
    // Shown again meanwhile: the new showing keeps the dialog.
    if (!self || self->IsShowing())
        co_return;
    self->GetGameObject().SetActive(false);
}

Platform::Task<> PurchaseDialog::ShowBankDialog()
{
    return _dialoguesSystem->Show<BankDialog>();
}

void PurchaseDialog::SetMode(bool exchange)
{
    // The two modes exclude each other: `true` shows the `get` button and hides the pack list,
    // `false` does the reverse.
    if (auto* button = get.Get())
        button->GetGameObject().SetActive(exchange);
    if (auto* packs = purchase.Get())
        packs->GetGameObject().SetActive(!exchange);
}

void PurchaseDialog::UpdatePurchaseModel(std::vector<BankPurchaseModel> packs)
{
    if (auto* list = purchase.Get())
        list->Show(packs);
}

void PurchaseDialog::SetupPurchaseMessage(int diamonds)
{
    // A text changes only when both the label and its localizer are set; otherwise the label keeps
    // what it had.
    if (auto* label = message.Get())
        if (auto* text = purchaseMessageLocalizer.Get())
            label->SetText(text->UpdateParams(std::vector<std::string>{std::to_string(diamonds)}).Text());
    if (auto* label = title.Get())
        if (auto* text = titleLocalizer.Get())
            label->SetText(text->Text());
}

void PurchaseDialog::SetupExchangeMessage(int coins, int diamonds)
{
    // The order of the parameters is fixed, coins first: 200 coins for 5 diamonds passes "200" and
    // then "5" to the localized text.
    if (auto* label = message.Get())
        if (auto* text = coinMessageLocalizer.Get())
            label->SetText(
                text->UpdateParams(std::vector<std::string>{std::to_string(coins), std::to_string(diamonds)}).Text());
    if (auto* label = title.Get())
        if (auto* text = titleLocalizer.Get())
            label->SetText(text->Text());
}

void PurchaseDialog::SetAsExchange()
{
    SetMode(true);
}

void PurchaseDialog::SetAsPurchase()
{
    SetMode(false);
    if (auto* packs = purchase.Get())
        packs->GetGameObject().SetActive(true);
}

void PurchaseDialog::Exchange()
{
    // With no handler attached there is nothing to run, and the button just hides the dialog.
    if (!_onPurchase.IsEmpty())
    {
        BankPurchaseModelWithPlace choice;
        choice.Place = PurchasePlace::Bulk_Purchase;
        // Runs on: the presenter exchanges and buys the item after the dialog has gone.
        AwaitPurchase(Ref<PurchaseDialog>(), ApplicationLayer::Extensions::AsyncExtensions::InvokeAsync(_onPurchase, choice),
                      _logger ? _logger : Platform::DefaultLoggerShared())
            .Forget();
    }
    Hide();
}

void PurchaseDialog::OpenBank()
{
    if (_vibrationService)
        _vibrationService->LightTouch();
    OpenBankSequence(Ref<PurchaseDialog>(this)).Forget();
}

Platform::Task<> PurchaseDialog::OpenBankSequence(Ref<PurchaseDialog> self)
{
    std::exception_ptr failure;
    // Copied into the coroutine up front, so that a failure can still be logged once the dialog is
    // gone.
    auto logger = self->_logger ? self->_logger : Platform::DefaultLoggerShared();
    try
    {
        Platform::Task<> shown = self->ShowBankDialog();
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, "Failed to show BankDialog dialog");
    // Reached after a failure as well, so the dialog closes whether or not the bank could be
    // shown.
    if (self)
        self->Hide();
}

Platform::Task<> PurchaseDialog::OnPurchaseClick(BankPurchaseModelWithPlace choice)
{
    // Without a handler the tap does nothing: no loader appears and the dialog stays open.
    if (_onPurchase.IsEmpty())
        return Platform::Task<>::CompletedTask();
    // BuyPack runs inside AwaitPurchase, so an exception from fetching the loader, showing it or
    // buying ends in the same catch and the same clean-up.
    return AwaitPurchase(Ref<PurchaseDialog>(this), BuyPack(Ref<PurchaseDialog>(this), std::move(choice)),
                         _logger ? _logger : Platform::DefaultLoggerShared());
}

// The waiting loader (fetched on its first show), then the pack's purchase.
Platform::Task<> PurchaseDialog::BuyPack(Ref<PurchaseDialog> self, BankPurchaseModelWithPlace choice)
{
    // The loader is kept in `_loader`, where AwaitPurchase finds it to hide it; later purchases
    // skip the fetch.
    if (!self->_loader)
    {
        auto fetched = self->_dialoguesSystem->Get<Common::Dialogs::WaitingFullScreenLoader>();
        Ref<Common::Dialogs::WaitingFullScreenLoader> waiting = co_await fetched;
        // If the dialog was destroyed during the fetch, the coroutine ends here and the purchase
        // is never started.
        if (!self)
            co_return;
        self->_loader = waiting;
    }
    // With no loader available the purchase still goes ahead, only without the waiting screen.
    if (auto* waiting = self->_loader.Get())
    {
        Platform::Task<> shown = waiting->Show();
        co_await shown;
    }
    if (!self)
        co_return;
    Platform::Task<> bought = ApplicationLayer::Extensions::AsyncExtensions::InvokeAsync(self->_onPurchase, choice);
    co_await bought;
}

// Awaits `purchasing`, then (for a pack) hides the dialog and the waiting loader whatever its
// outcome; a failure is logged, a cancellation is not.
Platform::Task<> PurchaseDialog::AwaitPurchase(Ref<PurchaseDialog> self, Platform::Task<> purchasing,
                                          std::shared_ptr<Platform::ILogger> logger)
{
    std::exception_ptr failure;
    try
    {
        co_await purchasing;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Empty for an exchange, or when the dialog was destroyed during the purchase; then there is
    // nothing to hide.
    if (auto* dialog = self.Get())
    {
        if (auto* waiting = dialog->_loader.Get())
            waiting->Hide();
        // The dialog may have been hidden while the purchase ran; the check avoids a second Hide
        // with its second slide out.
        if (dialog->IsShowing())
            dialog->Hide();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, "Item purchase failed");
}

} // namespace Drapo::PresentationLayer::Views::Bank
