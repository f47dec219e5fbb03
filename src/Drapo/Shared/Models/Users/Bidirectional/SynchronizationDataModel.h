#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Bidirectional/HashDateModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Bidirectional
{

// One state per catalogue set. In the start-up request it carries the client's cached sets; in
// the start-up reply the server's current hash of each, which the client compares with its cache.
// A set the text leaves out is null.
struct SynchronizationDataModel final
{
    std::optional<HashDateModel> Collections;
    std::optional<HashDateModel> Colors;
    std::optional<HashDateModel> Styles;
    std::optional<HashDateModel> Makeups;
    std::optional<HashDateModel> HairGroups;
    std::optional<HashDateModel> Stickers;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Collections", &SynchronizationDataModel::Collections),
            Field("Colors", &SynchronizationDataModel::Colors),
            Field("Styles", &SynchronizationDataModel::Styles),
            Field("Makeups", &SynchronizationDataModel::Makeups),
            Field("HairGroups", &SynchronizationDataModel::HairGroups),
            Field("Stickers", &SynchronizationDataModel::Stickers),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Bidirectional
