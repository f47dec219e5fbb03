#pragma once

#include "Api/Identifiers/IIdentifierService.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Identifiers
{

// The vendor identifier kept in the stored setting "DeviceIdForAnalytics" (a version-4 GUID in
// its 36-character lower-case form).
class IdentifierService final : public Api::Identifiers::IIdentifierService
{
public:
    static constexpr const char* StorageKey = "DeviceIdForAnalytics";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Storage::IApplicationStorage>>;
    explicit IdentifierService(std::shared_ptr<Framework::Storage::IApplicationStorage> storage);

    std::optional<std::string> GetAdvertisingIdentifier() override { return std::nullopt; }
    std::string GetVendorIdentifier() override;

private:
    std::shared_ptr<Framework::Storage::IApplicationStorage> _storage;
};

} // namespace Drapo::ApplicationLayer::Identifiers
