/*
 * Holds a clothes style with its name and sort position, and lists its fields for JSON.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A clothes style, ordered by `Id`. Its text form is its name.
struct StyleModel final
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    int OrderId = 0;

    // `OrderId` plays no part: a style with `Id` 2 and `OrderId` 9 comes before one with `Id` 3
    // and `OrderId` 1.
    int CompareTo(const StyleModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }
    std::string ToString() const { return Name; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &StyleModel::Id),
            Field("Name", &StyleModel::Name),
            Field("OrderId", &StyleModel::OrderId),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
