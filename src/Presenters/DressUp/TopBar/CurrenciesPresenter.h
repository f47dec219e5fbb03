#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/TopBar/ICurrenciesView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

// Feeds the currency bar from the wallet: the three amounts at start, then each change of keys,
// coins or diamonds (the partner credits are not shown). Main thread only.
class CurrenciesPresenter final : public ::Framework::Core::Presenters::BasePresenter<ICurrenciesView>
{
public:
    using Inject = Platform::DI::Constructor<ICurrenciesView*, std::shared_ptr<::Framework::Wallet::IWallet>>;

    CurrenciesPresenter(ICurrenciesView* view, std::shared_ptr<::Framework::Wallet::IWallet> wallet);

    void OnStart() override;
    void OnDestroy() override {}

private:
    void UpdateLabels(const ::Framework::Wallet::CurrencyChange& change);

    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
