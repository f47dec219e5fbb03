#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

// The badge records belong to the shared set; no server operation of the client exchanges them.
struct BadgesCollectionModel final
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> Description;
    int Order = 0;
    int Version = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &BadgesCollectionModel::Id),
            Field("Name", &BadgesCollectionModel::Name),
            Field("Description", &BadgesCollectionModel::Description),
            Field("Order", &BadgesCollectionModel::Order),
            Field("Version", &BadgesCollectionModel::Version),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
