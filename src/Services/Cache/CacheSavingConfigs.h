#pragma once

#include "Api/Cache/ICacheSavingConfigs.h"
#include "Platform/DI/Injection.h"

#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Cache
{

// The consumer of the remote key "serverCacheSaving": keeps the last model the remote
// configuration delivered, which the stored sets read at every call.
class CacheSavingConfigs final : public ICacheSavingConfigs
{
public:
    using Interfaces =
        Platform::DI::Interfaces<ICacheSavingConfigs, Drapo::Api::RemoteConfig::IRemoteConfig<CacheSavingModel>>;

    const std::optional<CacheSavingModel>& SavingModel() const override { return _savingModel; }
    std::string RemoteConfigKey() const override { return "serverCacheSaving"; }
    void UpdateModel(const CacheSavingModel& model) override { _savingModel = model; }

private:
    std::optional<CacheSavingModel> _savingModel;
};

} // namespace Drapo::ApplicationLayer::Cache
