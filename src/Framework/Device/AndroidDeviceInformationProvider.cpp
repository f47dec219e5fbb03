/*
 * Supplies the platform answers that the base class assembles into the device record: the engine's
 * identifier and two Android constants. The base asks for `DeviceToken` only while no usable
 * identifier is stored.
 */
#include "Framework/Device/AndroidDeviceInformationProvider.h"

#include "Platform/Engine/Device.h"

namespace Framework::Device
{

std::string AndroidDeviceInformationProvider::DeviceToken()
{
    return Platform::Engine::Device::UniqueIdentifier();
}

Drapo::Shared::Models::Users::Bidirectional::DeviceType AndroidDeviceInformationProvider::DeviceType()
{
    return Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android;
}

Drapo::Shared::Models::Common::Bidirectional::DeviceTypes AndroidDeviceInformationProvider::DeviceTypes()
{
    return Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android;
}

} // namespace Framework::Device
