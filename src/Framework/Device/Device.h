#pragma once

// Framework/Device: the device as the rest of the client reads it.
//
//   IDeviceInformationProvider   the device record (identifier, kind, kind flags); the Android
//                                provider is bound on every platform but iOS, and the identifier
//                                is stored once, at its first use
//   IMemoryInfoService           free disk space and the engine's reserved memory as "{0} Mb"
//   IVibrationService            haptic patterns behind the player's setting
//   IDeviceTokenProvider         the boot's device-token step (no real token here)
//   ISerializationPolicy         the JSON serialization of the configuration files
//   DeviceInstaller, MemoryInfoInstaller  the bindings
//
// Threads: main thread only. The providers keep nothing in memory: what is stored is read from
// the store on every call. The device identifier is the engine's digest of the machine's id,
// never the machine id itself.

#include "Framework/Device/AndroidDeviceInformationProvider.h"
#include "Framework/Device/BaseDeviceInformationProvider.h"
#include "Framework/Device/DevelopmentDeviceInformationProvider.h"
#include "Framework/Device/DeviceInformation.h"
#include "Framework/Device/DeviceInstaller.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Device/IDeviceTokenProvider.h"
#include "Framework/Device/IMemoryInfoService.h"
#include "Framework/Device/ISerializationPolicy.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Device/MemoryInfoInstaller.h"
#include "Framework/Device/MobileDeviceInstaller.h"
#include "Framework/Device/MobileMemoryInfoService.h"
#include "Framework/Device/MorvexJsonSerializationPolicy.h"
#include "Framework/Device/NullDeviceTokenProvider.h"
#include "Framework/Device/NullMemoryInfoService.h"
#include "Framework/Device/SimpleVibrationService.h"
#include "Framework/Device/iOSDeviceInformationProvider.h"
