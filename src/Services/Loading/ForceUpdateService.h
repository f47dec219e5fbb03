/*
 * Holds the remote update notice between its arrival and the boot's check. The remote
 * configuration side finds the service by its key and pushes a parsed record through UpdateModel;
 * the boot side reads it through UpdateData. Nothing is shown or decided here.
 */
#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Loading
{

// The underlying type is fixed, so a value such as 7 can be held without matching an enumerator; a
// switch over it needs a default.
enum class UpdateType : std::int32_t
{
    None = 0,
    Soft = 1,
    Hard = 2,
    Pause = 3,
};

// The remote setting "forceUpdate": the kind of notice and the localization keys of its texts (a
// null key reads as empty).
struct ForceUpdateRemoteConfig
{
    // The member hides the enum of the same name inside the struct, hence the namespace before the
    // type.
    Loading::UpdateType UpdateType = Loading::UpdateType::None;
    Platform::Nullable<std::string> Header = Platform::EmptyValue;
    Platform::Nullable<std::string> Description = Platform::EmptyValue;
    Platform::Nullable<std::string> ButtonLabel = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The strings are the names looked up in the JSON, so renaming a C++ member must leave
        // them as they are.
        return Members{
            Field("UpdateType", &ForceUpdateRemoteConfig::UpdateType),
            Field("Header", &ForceUpdateRemoteConfig::Header),
            Field("Description", &ForceUpdateRemoteConfig::Description),
            Field("ButtonLabel", &ForceUpdateRemoteConfig::ButtonLabel),
        };
    }
};

// Keeps the last "forceUpdate" the remote configuration handed over (none before the first).
class IForceUpdateService : public ::Drapo::Api::RemoteConfig::IRemoteConfig<ForceUpdateRemoteConfig>
{
public:
    // The reference is to the service's own storage: a later UpdateModel changes what a holder of
    // it sees.
    virtual const std::optional<ForceUpdateRemoteConfig>& UpdateData() const = 0;
};

class ForceUpdateService final : public IForceUpdateService
{
public:
    static constexpr const char* Key = "forceUpdate";
    using Interfaces = Platform::DI::Interfaces<IForceUpdateService, ::Drapo::Api::RemoteConfig::IRemoteConfig<ForceUpdateRemoteConfig>>;
    using Inject = Platform::DI::Constructor<>;

    std::string RemoteConfigKey() const override { return _remoteConfigKey; }
    void UpdateModel(const ForceUpdateRemoteConfig& config) override { _updateData = config; }
    const std::optional<ForceUpdateRemoteConfig>& UpdateData() const override { return _updateData; }

private:
    std::string _remoteConfigKey = Key;
    std::optional<ForceUpdateRemoteConfig> _updateData;
};

} // namespace Drapo::ApplicationLayer::Loading
