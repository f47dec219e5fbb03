/*
 * Answers the base class's platform questions with constants. The base still saves the token at
 * its first use, and a non-blank identifier already in the store wins over "Android-Dummy-Device"
 * in the device record.
 */
#pragma once

#include "Framework/Device/BaseDeviceInformationProvider.h"

namespace Framework::Device
{

// A fixed identifier ("Android-Dummy-Device") for development runs; nothing binds it.
class DevelopmentDeviceInformationProvider final : public BaseDeviceInformationProvider
{
public:
    std::string DeviceToken() override { return "Android-Dummy-Device"; }
    Drapo::Shared::Models::Users::Bidirectional::DeviceType DeviceType() override
    {
        return Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android;
    }
    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes DeviceTypes() override
    {
        return Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android;
    }
};

} // namespace Framework::Device
