/*
 * Serves two interfaces from one object: the settings that callers read and the remote-config
 * entry that receives updates. Both concern the single configuration member, which no method here
 * changes, so reads give the same values before and after an update.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/AccountProgress/IAccountProgressSettings.h"
#include "Api/RemoteConfig/IRemoteConfig.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the progress-saving settings until they are built: the default configuration, whatever the remote key says.
class AccountProgressSettingsPlaceholder final : public Placeholder,
    public ApplicationLayer::AccountProgress::IAccountProgressSettings,
    public Api::RemoteConfig::IRemoteConfig<ApplicationLayer::AccountProgress::AccountProgressRemoteConfig>
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::AccountProgress::IAccountProgressSettings, Api::RemoteConfig::IRemoteConfig<ApplicationLayer::AccountProgress::AccountProgressRemoteConfig>>;

    explicit AccountProgressSettingsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IAccountProgressSettings", std::move(loggerProvider))
    {
    }

    static constexpr const char* Key = "AccountProgress";

    // Returns a reference into this object, so a caller must not keep it after the placeholder is
    // gone.
    const ApplicationLayer::AccountProgress::AccountProgressRemoteConfig& Configuration() const override
    {
        Called("Configuration");
        return _configuration;
    }
    void DumpToLogIfTesting() override { Called("DumpToLogIfTesting"); }
    std::string RemoteConfigKey() const override { return Key; }
    // The model is dropped: Configuration goes on returning what it held at construction.
    void UpdateModel(const ApplicationLayer::AccountProgress::AccountProgressRemoteConfig&) override { Called("UpdateModel"); }

private:
    ApplicationLayer::AccountProgress::AccountProgressRemoteConfig _configuration;
};

} // namespace Drapo::CompositionRoot::Placeholders
