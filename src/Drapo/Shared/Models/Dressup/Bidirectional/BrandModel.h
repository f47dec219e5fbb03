#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A brand; `WebLink` is passed through as the server sends it. Its text form is its name.
struct BrandModel final
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> Description;
    Platform::Nullable<std::string> WebLink;

    std::string ToString() const { return Name; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &BrandModel::Id),
            Field("Name", &BrandModel::Name),
            Field("Description", &BrandModel::Description),
            Field("WebLink", &BrandModel::WebLink),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
