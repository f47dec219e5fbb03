/*
 * Carries a clothes collection as an id and a nullable name, with its sort order, text form and
 * JSON members.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A clothes collection, ordered by `Id`. Its text form is its name.
struct CollectionModel final
{
    int Id = 0;
    Platform::Nullable<std::string> Name;

    // The name plays no part in the order, so two collections with the same Id compare as equal
    // even when their names differ.
    int CompareTo(const CollectionModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }
    std::string ToString() const { return Name; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &CollectionModel::Id),
            Field("Name", &CollectionModel::Name),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
