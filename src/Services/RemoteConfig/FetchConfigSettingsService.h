/*
 * Keeps the last parsed fetch settings and answers with their cache lifetime.
 * RemoteConfigFirebaseService feeds it as one row of its parse table and afterwards saves the
 * lifetime for the next fetch.
 */
#pragma once

#include "Api/RemoteConfig/IFetchConfigSettingsService.h"
#include "Platform/DI/Injection.h"

#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// The consumer of "fetchConfigSettings". Before the first parse the cache lifetime reads as the
// model's default (12 hours).
class FetchConfigSettingsService final : public Api::RemoteConfig::IFetchConfigSettingsService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::RemoteConfig::IFetchConfigSettingsService>;

    static constexpr const char* Key = "fetchConfigSettings";

    int32_t GetCacheExpirationTime() const override
    {
        // Without a model the default comes from a fresh FetchConfigSettingsModel, so the number
        // is kept in one place.
        return _model ? _model->CacheExpirationTime : Api::RemoteConfig::FetchConfigSettingsModel().CacheExpirationTime;
    }
    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const Api::RemoteConfig::FetchConfigSettingsModel& model) override { _model = model; }

private:
    // Empty until the first UpdateModel; each later call replaces the whole model.
    std::optional<Api::RemoteConfig::FetchConfigSettingsModel> _model;
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
