/*
 * Turns each storage operation into a request that carries the device's identifier and the key,
 * and hands it to the server interface. Save and Delete return the server's own task, while Load
 * goes through a small coroutine that takes the value out of the response.
 */
#include "Framework/Storage/ServerStorage.h"

namespace Framework::Storage
{

namespace
{

// Both arguments are taken by value, so the coroutine keeps the server handle and the request
// alive across the wait, even if the ServerStorage is gone by then.
Platform::Task<std::optional<std::string>>
LoadValue(std::shared_ptr<Drapo::Shared::IServerStorage> server,
          Drapo::Shared::Models::Storage::LoadFromStorageRequest request)
{
    Drapo::Shared::Models::Storage::LoadFromStorageResponse response =
        co_await server->Load(std::move(request));
    co_return std::move(response.Value);
}

} // namespace

ServerStorage::ServerStorage(std::shared_ptr<Drapo::Shared::IServerStorage> server,
                             std::shared_ptr<Device::IDeviceInformationProvider> device)
    : _server(std::move(server)), _device(std::move(device))
{
}

std::string ServerStorage::DeviceId() const
{
    return _device->DeviceInformation().Id();
}

Platform::Task<std::optional<std::string>> ServerStorage::Load(std::string key)
{
    Drapo::Shared::Models::Storage::LoadFromStorageRequest request;
    request.DeviceId = DeviceId();
    request.Key = std::move(key);
    // The identifier is already in the request at this point, so the task needs nothing more from
    // this object.
    return LoadValue(_server, std::move(request));
}

Platform::Task<> ServerStorage::Save(std::string key, std::string value)
{
    Drapo::Shared::Models::Storage::SaveToStorageRequest request;
    request.DeviceId = DeviceId();
    request.Key = std::move(key);
    request.Value = std::move(value);
    return _server->Save(std::move(request));
}

Platform::Task<> ServerStorage::Delete(std::string key)
{
    Drapo::Shared::Models::Storage::DeleteFromStorageRequest request;
    request.DeviceId = DeviceId();
    request.Key = std::move(key);
    return _server->Delete(std::move(request));
}

} // namespace Framework::Storage
