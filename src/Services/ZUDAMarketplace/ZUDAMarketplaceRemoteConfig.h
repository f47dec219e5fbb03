#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The remote configuration's "ZUDA": the marketplace's master switch and the player level from
// which its button is shown. A value without members reads as switched off.
struct ZUDAMarketplaceModel
{
    std::int32_t LevelToUnlockButton = 0;
    bool IsEnabled = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("LevelToUnlockButton", &ZUDAMarketplaceModel::LevelToUnlockButton),
                       Field("IsEnabled", &ZUDAMarketplaceModel::IsEnabled)};
    }
};

// The marketplace's remote switch, as the remote configuration last gave it. Main thread only.
class IGCOWMarketplaceRemoteConfig : public Api::RemoteConfig::IRemoteConfig<ZUDAMarketplaceModel>
{
public:
    // A default (switched off) model until the first update.
    virtual const ZUDAMarketplaceModel& Model() const = 0;
};

class ZUDAMarketplaceRemoteConfig final : public IGCOWMarketplaceRemoteConfig
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceRemoteConfig,
                                                Api::RemoteConfig::IRemoteConfig<ZUDAMarketplaceModel>>;
    static constexpr const char* Key = "ZUDA";

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const ZUDAMarketplaceModel& model) override { _model = model; }
    const ZUDAMarketplaceModel& Model() const override { return _model; }

private:
    ZUDAMarketplaceModel _model;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
