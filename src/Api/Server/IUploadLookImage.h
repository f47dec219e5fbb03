#pragma once

#include "Drapo/Shared/Models/Rewards/Requests/UploadLookModel.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The streamed upload of a submitted look's picture, after the look itself was submitted. Only the
// hub offers it: the image goes out in chunks, each confirmed by the server before the next, and
// the server's digest of what it received must equal the client's. Cancelling the token ends the
// upload as cancelled.
class IUploadLookImage
{
public:
    virtual ~IUploadLookImage() = default;

    // Hub method "UploadLookImageWithChannel"; not offered over REST.
    virtual Platform::Task<> UploadLookImage(Models::Rewards::Requests::UploadLookModel request,
                                             Platform::CancellationToken cancellationToken) = 0;
};

} // namespace Drapo::Shared
