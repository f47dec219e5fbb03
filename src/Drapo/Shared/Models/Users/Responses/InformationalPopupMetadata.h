#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct InformationalPopupMetadata final
{
    // The format of the path of a page's background image.
    Platform::Nullable<std::string> PageBackgroundPathFormat;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("PageBackgroundPathFormat", &InformationalPopupMetadata::PageBackgroundPathFormat),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
