#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Looks
{

// Where look images live. `BaseUrl` is an absolute address, kept as the text the server sent;
// the voting sample images are that text followed by "voting/sample_{0:00}.png". The formats
// take the look's identifier in its standard text form (lower-case, hyphenated) for {0}.
struct LooksMetadata final
{
    Platform::Nullable<std::string> BaseUrl;
    // A submitted look's image.
    Platform::Nullable<std::string> LookIconImageFormat;
    // A submitted look's small image.
    Platform::Nullable<std::string> LookSmallIconImageFormat;
    // A profile look's image, {0} the look's `Uid`.
    Platform::Nullable<std::string> UserLookIconImageFormat;
    // A profile look's small image; the client does not fill it.
    Platform::Nullable<std::string> UserLookSmallIconImageFormat;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("BaseUrl", &LooksMetadata::BaseUrl),
            Field("LookIconImageFormat", &LooksMetadata::LookIconImageFormat),
            Field("LookSmallIconImageFormat", &LooksMetadata::LookSmallIconImageFormat),
            Field("UserLookIconImageFormat", &LooksMetadata::UserLookIconImageFormat),
            Field("UserLookSmallIconImageFormat", &LooksMetadata::UserLookSmallIconImageFormat),
        };
    }
};

} // namespace Drapo::Shared::Models::Looks
