#pragma once

#include "Api/Server/IServerStorage.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Storage/IReinstallProofStorage.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Storage
{

// The reinstall-proof store of this platform: texts kept by the game server for this device's
// identifier (read anew for every request), so they survive a reinstall as long as the device
// keeps its identifier. A failing server call fails the operation with the same error; nothing
// is retried or cached here.
class ServerStorage final : public IReinstallProofStorage
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Drapo::Shared::IServerStorage>,
                                             std::shared_ptr<Device::IDeviceInformationProvider>>;
    ServerStorage(std::shared_ptr<Drapo::Shared::IServerStorage> server,
                  std::shared_ptr<Device::IDeviceInformationProvider> device);

    std::string DeviceId() const;

    Platform::Task<std::optional<std::string>> Load(std::string key) override;
    Platform::Task<> Save(std::string key, std::string value) override;
    Platform::Task<> Delete(std::string key) override;

private:
    std::shared_ptr<Drapo::Shared::IServerStorage> _server;
    std::shared_ptr<Device::IDeviceInformationProvider> _device;
};

} // namespace Framework::Storage
