/*
 * Carries the texts and numbers of one page, which InformationalPopupModel holds in its Pages
 * list, and names each of them for JSON.
 */
#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// One page of a news pop-up.
struct InformationalPopupPageModel final
{
    int Id = 0;
    // The position among the pages.
    int Order = 0;
    // Title, Body and ButtonText can each be null on their own, so a page may have a title and
    // still no button text.
    Platform::Nullable<std::string> Title;
    Platform::Nullable<std::string> Body;
    Platform::Nullable<std::string> ButtonText;
    int Version = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &InformationalPopupPageModel::Id),
            Field("Order", &InformationalPopupPageModel::Order),
            Field("Title", &InformationalPopupPageModel::Title),
            Field("Body", &InformationalPopupPageModel::Body),
            Field("ButtonText", &InformationalPopupPageModel::ButtonText),
            Field("Version", &InformationalPopupPageModel::Version),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
