#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ContentIds.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The content offered inside one challenge; `Id` is the challenge's identifier.
struct EnvironmentContentModel
{
    int Id = 0;
    Platform::Nullable<Bidirectional::ContentIds> ContentIds;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &EnvironmentContentModel::Id),
            Field("ContentIds", &EnvironmentContentModel::ContentIds),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
