#pragma once

#include "Drapo/Shared/Models/Storage/DeleteFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageResponse.h"
#include "Drapo/Shared/Models/Storage/SaveToStorageRequest.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The server's key-value storage per device: texts kept under a key for a device identifier, so
// that they survive a reinstall of the application.
class IServerStorage
{
public:
    virtual ~IServerStorage() = default;

    // PUT "/api/storage"
    virtual Platform::Task<> Save(std::optional<Models::Storage::SaveToStorageRequest> request) = 0;
    // GET "/api/storage" + "?deviceId={0}&key={1}"
    virtual Platform::Task<Models::Storage::LoadFromStorageResponse>
    Load(std::optional<Models::Storage::LoadFromStorageRequest> request) = 0;
    // DELETE "/api/storage"; the request as body
    virtual Platform::Task<> Delete(std::optional<Models::Storage::DeleteFromStorageRequest> request) = 0;
};

} // namespace Drapo::Shared
