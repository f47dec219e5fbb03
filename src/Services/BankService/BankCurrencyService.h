#pragma once

#include "Api/Bank/IBankCurrencyService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Services/BankService/BankModel.h"

#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::BankService
{

// Whether the bank's remote configuration has arrived in this run: the currency bar opens the
// bank only once it has. It turns true at the first parsed "bankModel" and never back (a reboot
// keeps it). Main thread only.
class BankCurrencyService final : public Api::Bank::IBankCurrencyService,
                                  public Api::RemoteConfig::IRemoteConfig<BankModel>
{
public:
    static constexpr const char* RemoteKey = "bankModel";

    using Interfaces = Platform::DI::Interfaces<Api::Bank::IBankCurrencyService, Api::RemoteConfig::IRemoteConfig<BankModel>>;

    // Nothing to prepare: the model comes with the remote configuration.
    void Initialize() override {}
    bool IsModelInitialized() const override { return _isModelInitialized; }

    std::string RemoteConfigKey() const override { return RemoteKey; }
    void UpdateModel(const BankModel& model) override
    {
        _model = model;
        _isModelInitialized = true;
    }

private:
    std::optional<BankModel> _model;
    bool _isModelInitialized = false;
};

} // namespace Drapo::ApplicationLayer::BankService
