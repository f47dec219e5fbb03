#pragma once

#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// The image of a submitted look, uploaded under the `LookId` of the submission's reply. On the hub the
// image travels as a stream of chunks with an `UploadLookRequest`.
struct UploadLookModel final : Users::Requests::RequestBase
{
    Platform::Guid LookId;
    Platform::Nullable<Common::Requests::UploadImageModel> ImageModel;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LookId", &UploadLookModel::LookId),
            Field("ImageModel", &UploadLookModel::ImageModel),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
