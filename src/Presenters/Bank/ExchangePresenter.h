#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Bank/IBankExchangePacksService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IInGamePopupService.h"
#include "Api/Server/IServerBalance.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/SerialDisposable.h"
#include "Presenters/Bank/IExchangeView.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The bank's exchange packs: the current list shown at the start, and a tapped pack confirmed in
// the player's language ("Exchange 10 gems for 900 coins?") before the server exchanges it. The
// client computes nothing and charges nothing: a pack the wallet cannot pay for opens the
// out-of-cash notice instead (the price equal to the balance passes), otherwise the server's
// events for the pack are synced into the wallet and the exchange is tracked. A refused exchange
// ends with a warning, without events or its tracking. Exchanges still waiting for the server end
// with the presenter. Main thread only.
class ExchangePresenter final : public ::Framework::Core::Presenters::BasePresenter<IExchangeView>
{
public:
    static constexpr const char* LogTag = "ExchangePresenter";

    using Inject = Platform::DI::Constructor<
        IExchangeView*, std::shared_ptr<::Framework::Wallet::IWallet>, std::shared_ptr<Api::Bank::IBankExchangePacksService>,
        std::shared_ptr<Api::Popups::IInGamePopupService>, std::shared_ptr<Api::Localization::ILocalization>,
        std::shared_ptr<Shared::IServerBalance>, std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
        std::shared_ptr<Api::Analytics::IGameEventsService>, std::shared_ptr<Platform::ILogger>>;

    ExchangePresenter(IExchangeView* view, std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                      std::shared_ptr<Api::Bank::IBankExchangePacksService> bankExchangePacksService,
                      std::shared_ptr<Api::Popups::IInGamePopupService> popupService,
                      std::shared_ptr<Api::Localization::ILocalization> localization,
                      std::shared_ptr<Shared::IServerBalance> server,
                      std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                      std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                      std::shared_ptr<Api::Analytics::IGameEventsService> eventsService,
                      std::shared_ptr<Platform::ILogger> logger);

    // Shows the current list, and every later one; a second start replaces the first's listening.
    void OnStart() override;
    void OnDestroy() override { _exchanges.Dispose(); }

    // A tapped pack: the confirmation, whose accept starts the exchange.
    void Purchase(const Shared::Models::Balance::MerchandiseModel& model);

    // The currency's name for `count` ("Common/Gem" for 1 or less, "Common/Gems" for more), empty
    // for the partner currencies without one.
    static const char* CurrencyNameKey(Shared::Models::Balance::Currency currency, int count);
    // "UI/ExchangeMessage" with the pack's price, its currency's name, its amount and that
    // currency's name.
    static std::string ExchangeMessage(Api::Localization::ILocalization& localization,
                                       const Shared::Models::Balance::MerchandiseModel& model);

private:
    void Exchange(Shared::Models::Balance::MerchandiseModel model);
    Platform::Task<> ExchangeAsync(Shared::Models::Balance::MerchandiseModel model);

    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<Api::Bank::IBankExchangePacksService> _bankExchangePacksService;
    std::shared_ptr<Api::Popups::IInGamePopupService> _popupService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Shared::IServerBalance> _server;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Api::Analytics::IGameEventsService> _eventsService;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::SerialDisposable _exchanges;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
