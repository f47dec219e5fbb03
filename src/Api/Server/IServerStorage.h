#pragma once

#include "Drapo/Shared/Models/Storage/DeleteFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageResponse.h"
#include "Drapo/Shared/Models/Storage/SaveToStorageRequest.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The server's key-value storage per device: texts kept under a key for a device identifier, so
// that they survive a reinstall of the application. Hub methods "Save", "Load" and "Delete";
// REST PUT "/api/storage" (request as body), GET "/api/storage?deviceId=..&key=..", DELETE
// "/api/storage" (request as body). A failed call fails the task.
class IServerStorage
{
public:
    virtual ~IServerStorage() = default;

    virtual Platform::Task<> Save(Models::Storage::SaveToStorageRequest request) = 0;
    virtual Platform::Task<Models::Storage::LoadFromStorageResponse>
    Load(Models::Storage::LoadFromStorageRequest request) = 0;
    virtual Platform::Task<> Delete(Models::Storage::DeleteFromStorageRequest request) = 0;
};

} // namespace Drapo::Shared
