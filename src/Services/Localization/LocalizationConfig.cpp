/*
 * Compares the sheet version named by the remote setting with the one stored on the device;
 * UpdateModel sets the address and the out-of-date flag, and SetUpdated stores the version and
 * clears the flag.
 */
#include "Services/Localization/LocalizationConfig.h"

#include "Framework/Storage/LocalStorageKeys.h"

namespace Framework::Localization
{

LocalizationConfig::LocalizationConfig(std::shared_ptr<Storage::IApplicationStorage> storage,
                                       std::optional<std::string> contentHost)
    : _storage(std::move(storage)),
      _contentHost(contentHost && !contentHost->empty() ? std::move(*contentHost) : LocalContentHost)
{
    while (_contentHost.ends_with('/'))
        _contentHost.pop_back();
}

std::string LocalizationConfig::DefaultDataUrl() const
{
    return _contentHost + DefaultDataPath;
}

std::optional<int32_t> LocalizationConfig::StoredLocalizationVersion() const
{
    return _storage->LoadInt(Storage::LocalStorageKeys::Ints::LocalizationConfigVersion);
}

void LocalizationConfig::UpdateModel(const LocalizationConfigModel& model)
{
    _remoteConfigLocalizationVersion = model.UpdateVersion;
    _url = model.DataUrl ? *model.DataUrl : DefaultDataUrl();
    const auto stored = StoredLocalizationVersion();
    // The first test also guards both dereferences. Stored 3 against remote 4 gives true, 4
    // against 4 false.
    _isDeprecated = !(_remoteConfigLocalizationVersion && stored) || *stored < *_remoteConfigLocalizationVersion;
}

void LocalizationConfig::SetUpdated()
{
    // Without a remote version the stored one is left alone.
    if (_remoteConfigLocalizationVersion)
        _storage->SaveInt(Storage::LocalStorageKeys::Ints::LocalizationConfigVersion,
                          *_remoteConfigLocalizationVersion);
    _isDeprecated = false;
}

} // namespace Framework::Localization
