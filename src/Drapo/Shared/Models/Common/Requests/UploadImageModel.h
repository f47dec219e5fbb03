#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Common::Requests
{

// An image carried as text: the file's bytes in Base64 (standard alphabet, padded, no line
// breaks), passed through in whatever format the look screenshot produced.
struct UploadImageModel
{
    std::optional<std::string> Base64Content;

    // Stores the Base64 text of the bytes (the empty text for none).
    void SetContent(std::span<const uint8_t> bytes);
    // The decoded bytes. Throws ArgumentNullException when there is no content and
    // FormatException when it is not Base64; the upload then fails before anything is sent.
    std::vector<uint8_t> GetByteContent() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Base64Content", &UploadImageModel::Base64Content),
        };
    }
};

} // namespace Drapo::Shared::Models::Common::Requests
