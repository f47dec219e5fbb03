#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// The argument of the hub's streamed image upload, sent together with the stream of image chunks.
struct UploadLookRequest final
{
    Platform::Guid LookId;
    // The image's size in bytes.
    int Length = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LookId", &UploadLookRequest::LookId),
            Field("Length", &UploadLookRequest::Length),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
