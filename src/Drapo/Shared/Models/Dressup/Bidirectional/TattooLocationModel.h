/*
 * Holds a named place on the body with its coordinates.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates3D.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A body location for tattoos, ordered by `Id`.
struct TattooLocationModel
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    // The field shares its name with its type, so the type is qualified to keep the two apart.
    Platform::Nullable<Bidirectional::Coordinates3D> Coordinates3D;

    int CompareTo(const TattooLocationModel& other) const
    {
        // Comparing avoids the overflow that subtracting two distant identifiers could cause.
        // Identifiers 3 and 7 give -1, 7 and 3 give 1, and equal ones give 0.
        return Id < other.Id ? -1 : (Id > other.Id ? 1 : 0);
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &TattooLocationModel::Id),
            Field("Name", &TattooLocationModel::Name),
            Field("Coordinates3D", &TattooLocationModel::Coordinates3D),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
