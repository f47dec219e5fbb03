#pragma once

#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::Api::Firebase
{

// The outcome of the outside services' dependency check on the device, numbered as the SDK
// numbers its own status (the wrapper passes it through). Only `Available` lets the services
// that depend on it start.
enum class FirebaseAppDependencyStatus : int32_t
{
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

constexpr auto EnumMembers(FirebaseAppDependencyStatus)
{
    using enum FirebaseAppDependencyStatus;
    return Platform::Text::Enumeration<FirebaseAppDependencyStatus>({
        {Available, "Available"},
        {UnavailableDisabled, "UnavailableDisabled"},
        {UnavailableInvalid, "UnavailableInvalid"},
        {UnavailableMissing, "UnavailableMissing"},
        {UnavailablePermission, "UnavailablePermission"},
        {UnavailableUpdateRequired, "UnavailableUpdateRequired"},
        {UnavailableUpdating, "UnavailableUpdating"},
        {UnavailableOther, "UnavailableOther"},
    });
}

} // namespace Drapo::Api::Firebase
