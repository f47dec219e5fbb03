#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A colour, ordered by `Id`; `Code` is passed through as the server sends it and `IsForClothes`
// says that the colour applies to clothes. Its text form is its name.
struct ColorModel final
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> Code;
    int OrderId = 0;
    bool IsForClothes = false;

    int CompareTo(const ColorModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }
    std::string ToString() const { return Name; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &ColorModel::Id),
            Field("Name", &ColorModel::Name),
            Field("Code", &ColorModel::Code),
            Field("OrderId", &ColorModel::OrderId),
            Field("IsForClothes", &ColorModel::IsForClothes),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
