/*
 * Takes an exchange pack from the tap to the wallet's update. `Purchase` only asks for
 * confirmation; its accept button leads to `Exchange`, which checks the balance, and from there to
 * `ExchangeAsync`, which buys from the server, syncs the returned events and then tracks the
 * exchange. Every step after the tap may come when the presenter has already ended, so each one
 * guards against that in its own way: a lifetime token, `HasEnded` or a cancelled `Run`.
 */
#include "Presenters/Bank/ExchangePresenter.h"

#include "Platform/Rx/TaskObservable.h"
#include "Platform/Text/Formatter.h"
#include "Services/Sync/SyncCommand.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Bank
{

using Shared::Models::Balance::Currency;
using Shared::Models::Balance::MerchandiseModel;

ExchangePresenter::ExchangePresenter(IExchangeView* view, std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                                     std::shared_ptr<Api::Bank::IBankExchangePacksService> bankExchangePacksService,
                                     std::shared_ptr<Api::Popups::IInGamePopupService> popupService,
                                     std::shared_ptr<Api::Localization::ILocalization> localization,
                                     std::shared_ptr<Shared::IServerBalance> server,
                                     std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                                     std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                     std::shared_ptr<Api::Analytics::IGameEventsService> eventsService,
                                     std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _wallet(std::move(wallet)), _bankExchangePacksService(std::move(bankExchangePacksService)),
      _popupService(std::move(popupService)), _localization(std::move(localization)), _server(std::move(server)),
      _vibrationService(std::move(vibrationService)), _commandExecutor(std::move(commandExecutor)),
      _eventsService(std::move(eventsService)), _logger(std::move(logger))
{
}

void ExchangePresenter::OnStart()
{
    if (HasEnded())
        return;
    // Assigning an empty handle first ends the earlier subscription before the new one is made.
    // Without it, on a second start both would listen while `Subscribe` runs, since the old one is
    // released only by the assignment after it.
    _exchanges.SetDisposable(Platform::Rx::Disposable());
    _exchanges.SetDisposable(_bankExchangePacksService->Exchanges().Subscribe(
        [this](const Api::Bank::ExchangePackList& items) { View->Show(items); }));
}

const char* ExchangePresenter::CurrencyNameKey(Currency currency, int count)
{
    // Everything below 2 takes the singular, zero included: 1 diamond gives "Common/Gem", 10 give
    // "Common/Gems".
    const bool plural = count >= 2;
    switch (currency)
    {
    case Currency::Diamond:
        return plural ? "Common/Gems" : "Common/Gem";
    case Currency::Coin:
        return plural ? "Common/Coins" : "Common/Coin";
    case Currency::Key:
        return plural ? "Common/Keys" : "Common/Key";
    // These two names have no plural, so the count does not matter.
    case Currency::Tapjoy:
        return "Common/Tapjoy";
    case Currency::IronSource:
        return "Common/IronSource";
    case Currency::ZUDA:
    case Currency::TapResearch:
        break;
    }
    // Never null, because `ExchangeMessage` builds a `std::string` from the result.
    return "";
}

std::string ExchangePresenter::ExchangeMessage(Api::Localization::ILocalization& localization, const MerchandiseModel& model)
{
    const auto name = [&](Currency currency, int count)
    {
        const std::string key = CurrencyNameKey(currency, count);
        // A currency without a key leaves its place in the message empty instead of asking the
        // localization for an empty key.
        return key.empty() ? std::string() : localization.GetLocalization(key);
    };
    // The argument order must match the placeholders of the localized text: price, its currency,
    // amount, its currency. A pack of 10 diamonds for 900 coins passes 10, the name for
    // "Common/Gems", 900 and the name for "Common/Coins".
    return Platform::Text::Format(localization.GetLocalization("UI/ExchangeMessage"), model.Price,
                                  name(model.Currency, model.Price), model.MerchandiseAmount,
                                  name(model.MerchandiseCurrency, model.MerchandiseAmount));
}

void ExchangePresenter::Purchase(const MerchandiseModel& model)
{
    _vibrationService->LightTouch();
    // Tracks the tap itself, so it is counted even when the player then cancels or cannot pay; the
    // finished exchange is tracked separately.
    _eventsService->TrackShopClickExchange(model);
    // The popup may outlive both the caller's reference and the presenter. The model is therefore
    // copied into the handler, and the token, also held by copy, is checked before `this` is used.
    Api::Popups::PopupButtonDTO accept{_localization->GetLocalization("UI/Confirm"),
                                       [this, model, lifetime = LifetimeToken()]
                                       {
                                           if (!lifetime.IsCancellationRequested())
                                               Exchange(model);
                                       }};
    Api::Popups::PopupButtonDTO cancel{_localization->GetLocalization("UI/Cancel"), nullptr};
    _popupService->ShowConfirm(_localization->GetLocalization("UI/ConfirmPurchase"),
                               ExchangeMessage(*_localization, model), std::move(accept), std::move(cancel));
}

void ExchangePresenter::Exchange(MerchandiseModel model)
{
    if (HasEnded())
        return;
    // The balance is checked at the accept and not at the tap, so whatever was spent or earned
    // while the popup was open counts.
    if (!_wallet->CanSpend(model.Currency, model.Price))
    {
        View->ShowOutOfMoneyDialog();
        return;
    }
    // Nobody awaits this task, so failures of the exchange have to be handled inside the
    // coroutine.
    ExchangeAsync(std::move(model)).Forget();
}

// The model is taken by value because it is read again after the awaits, for the tracking and for
// the warning.
Platform::Task<> ExchangePresenter::ExchangeAsync(MerchandiseModel model)
{
    // Declared outside the `try` so that both failure handlers can fill it and share the one
    // warning at the end.
    std::string failure;
    try
    {
        Shared::Models::Balance::BuyMerchandiseRequest request;
        request.Id = model.Id;
        // The server's answer is moved into a shared, read-only object that the sync command can
        // hold on to.
        auto events = std::make_shared<const Shared::Models::Events::DrapoEvents>(
            co_await Run(_server->BuyMerchandise(std::move(request))));
        // The command's observable is turned into a task so that the coroutine can wait until the
        // sync has finished.
        auto synced = Platform::Rx::ToTask(
            _commandExecutor->Execute<ApplicationLayer::Sync::SyncCommand>(std::move(events)));
        co_await Run(std::move(synced));
        // Comes after both awaits: a refused purchase or a failed sync jumps to the handlers and
        // is not tracked as an exchange.
        _eventsService->TrackShopExchange(model);
        // Leaves before the warning, which only the two failure handlers reach by falling out of
        // the `try`.
        co_return;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The presenter has ended: nothing of it may be touched.
        co_return;
    }
    catch (const std::exception& error)
    {
        failure = Platform::ExceptionMessage(error);
    }
    catch (...)
    {
        failure = "unknown error";
    }
    // For pack 7 the text begins "The exchange of pack 7 failed: " and ends with the caught
    // message. The player is shown nothing from here.
    _logger->LogWarning(LogTag, "The exchange of pack " + std::to_string(model.Id) + " failed: " + failure);
}

} // namespace Drapo::PresentationLayer::Presenters::Bank
