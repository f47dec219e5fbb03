#pragma once

#include <optional>

#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates2D.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The drawing layers (higher ones drawn over lower ones) and position of one subcategory's items,
// or of hair or make-up. An absent layer is no layer, which is not layer 0.
struct DressupPositioning final
{
    int FrontLayerIndex = 0;
    std::optional<int> BackLayerIndex;
    std::optional<int> SleevesLayerIndex;
    std::optional<int> SleevesBackLayerIndex;
    std::optional<int> TuckFrontLayerIndex;
    std::optional<int> TuckBackLayerIndex;
    std::optional<int> MidLayerIndex;
    Platform::Nullable<Coordinates2D> Position;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("FrontLayerIndex", &DressupPositioning::FrontLayerIndex),
            Field("BackLayerIndex", &DressupPositioning::BackLayerIndex),
            Field("SleevesLayerIndex", &DressupPositioning::SleevesLayerIndex),
            Field("SleevesBackLayerIndex", &DressupPositioning::SleevesBackLayerIndex),
            Field("TuckFrontLayerIndex", &DressupPositioning::TuckFrontLayerIndex),
            Field("TuckBackLayerIndex", &DressupPositioning::TuckBackLayerIndex),
            Field("MidLayerIndex", &DressupPositioning::MidLayerIndex),
            Field("Position", &DressupPositioning::Position),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
