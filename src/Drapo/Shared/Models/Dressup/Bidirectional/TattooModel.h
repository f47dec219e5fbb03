/*
 * Holds a single tattoo with its price, colour, body location and offsets. Collections embed these
 * records whole, while the body location is referred to by identifier only. The draft interface
 * reads and writes the same fields that the JSON list names.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A tattoo; its offsets travel under the name "OffsetsJson". `LocationId` names a
// `TattooLocationModel`.
struct TattooModel final : IDraftable
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    int ColorId = 0;
    int Price = 0;
    // Diamonds apply unless another currency is set, as with clothes and stickers.
    Balance::Currency Currency = Balance::Currency::Diamond;
    // Already the structured offsets and not a string, despite the name; the JSON key has to keep
    // the same spelling.
    Platform::Nullable<DressupOffsets> OffsetsJson;
    bool IsHidden = false;
    int Version = 0;
    bool IsDraft = false;
    // The location's coordinates are not held here, so finding them takes a lookup by this
    // identifier.
    int LocationId = 0;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    // Affects this tattoo alone and leaves the flag of a collection that holds it untouched.
    void SetIsDraft(bool value) override { IsDraft = value; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &TattooModel::Id),
            Field("Name", &TattooModel::Name),
            Field("ColorId", &TattooModel::ColorId),
            Field("Price", &TattooModel::Price),
            Field("Currency", &TattooModel::Currency),
            Field("OffsetsJson", &TattooModel::OffsetsJson),
            Field("IsHidden", &TattooModel::IsHidden),
            Field("Version", &TattooModel::Version),
            Field("IsDraft", &TattooModel::IsDraft),
            Field("LocationId", &TattooModel::LocationId),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
