#pragma once

#include <optional>
#include <string>

namespace Drapo::Api::Identifiers
{

// The device identifiers that analytics messages carry.
class IIdentifierService
{
public:
    virtual ~IIdentifierService() = default;

    // None: the client collects no advertising identifier.
    virtual std::optional<std::string> GetAdvertisingIdentifier() = 0;
    // One random identifier per installation, made at the first call and read back afterwards.
    virtual std::string GetVendorIdentifier() = 0;
};

} // namespace Drapo::Api::Identifiers
