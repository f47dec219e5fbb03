#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/DI/Injection.h"
#include "Services/Localization/ILocalizationConfig.h"
#include "Services/Localization/LocalizationConfigModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Framework::Localization
{

// The consumer of the remote setting "localization_version" and the version of the sheet applied
// last, kept in the stored settings (LocalStorageKeys::Ints::LocalizationConfigVersion). The
// remote-configuration service hands it the model each time it parses its values; until then
// nothing is out of date, so nothing is downloaded. Main thread only.
class LocalizationConfig final : public ILocalizationConfig,
                                 public Drapo::Api::RemoteConfig::IRemoteConfig<LocalizationConfigModel>
{
public:
    static constexpr const char* Key = "localization_version";
    // Where the default sheet lies on the content host.
    static constexpr const char* DefaultDataPath = "/localization/default.txt";
    // The content host of a build that names none: the local game server.
    static constexpr const char* LocalContentHost = "http://127.0.0.1:5000";

    using Interfaces = Platform::DI::Interfaces<ILocalizationConfig,
                                                Drapo::Api::RemoteConfig::IRemoteConfig<LocalizationConfigModel>>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Storage::IApplicationStorage>>;

    // `contentHost` is the static content host's address ("https://content.example"); none or
    // empty: LocalContentHost.
    explicit LocalizationConfig(std::shared_ptr<Storage::IApplicationStorage> storage,
                                std::optional<std::string> contentHost = std::nullopt);

    std::string Url() const override { return _url; }
    bool IsDeprecated() const override { return _isDeprecated; }
    void SetUpdated() override;

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const LocalizationConfigModel& model) override;

    // The content host's default sheet.
    std::string DefaultDataUrl() const;
    // The version of the last model received.
    std::optional<int32_t> RemoteConfigLocalizationVersion() const { return _remoteConfigLocalizationVersion; }
    // The version of the sheet applied last on this device.
    std::optional<int32_t> StoredLocalizationVersion() const;

private:
    std::shared_ptr<Storage::IApplicationStorage> _storage;
    std::string _contentHost;
    std::optional<int32_t> _remoteConfigLocalizationVersion;
    std::string _url;
    bool _isDeprecated = false;
};

} // namespace Framework::Localization
