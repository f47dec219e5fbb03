#pragma once

#include "Framework/Device/BaseDeviceInformationProvider.h"

namespace Framework::Device
{

// The provider bound on every platform but iOS: the engine's device identifier, an Android
// device, kept in the engine's stored settings under "DeviceToken_ghjkr7f".
class AndroidDeviceInformationProvider final : public BaseDeviceInformationProvider
{
public:
    std::string DeviceToken() override;
    Drapo::Shared::Models::Users::Bidirectional::DeviceType DeviceType() override;
    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes DeviceTypes() override;
};

} // namespace Framework::Device
