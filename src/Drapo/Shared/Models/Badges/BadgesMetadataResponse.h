/*
 * Carries two nullable texts, one for small and one for big badge images, as a JSON record.
 */
#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct BadgesMetadataResponse final
{
    // Both formats are held as plain text and nothing here checks or expands them; either may be
    // null.
    Platform::Nullable<std::string> BadgeSmallImageFormat;
    Platform::Nullable<std::string> BadgeBigImageFormat;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("BadgeSmallImageFormat", &BadgesMetadataResponse::BadgeSmallImageFormat),
            Field("BadgeBigImageFormat", &BadgesMetadataResponse::BadgeBigImageFormat),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
