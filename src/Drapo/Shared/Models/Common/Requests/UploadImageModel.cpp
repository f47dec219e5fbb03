/*
 * Converts an image between its raw bytes and the Base64 text kept in the record.
 */
#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"

namespace Drapo::Shared::Models::Common::Requests
{

void UploadImageModel::SetContent(std::span<const uint8_t> bytes)
{
    Base64Content = Platform::Crypto::Base64Encode(bytes);
}

std::vector<uint8_t> UploadImageModel::GetByteContent() const
{
    // Only absent text is refused here; an empty text counts as content and goes on to the
    // decoder.
    if (!Base64Content)
        throw Platform::ArgumentNullException("The image has no content.");
    return Platform::Crypto::Base64Decode(*Base64Content);
}

} // namespace Drapo::Shared::Models::Common::Requests
