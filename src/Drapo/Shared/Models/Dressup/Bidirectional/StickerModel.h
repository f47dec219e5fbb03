/*
 * Holds a catalogue sticker: its keys, price, display texts, sort positions and flags. Code that
 * knows only the draft interface reaches the identifier and the draft flag through the overrides,
 * which work on the same fields that the JSON list names. Comparison looks at the identifier
 * alone, so the two sort positions have no effect on it.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A sticker of the catalogue, ordered by `Id`. Stickers are consumable: a player owns a number
// of copies. `CategoryId` is a sticker category, not a clothes category; `Location`, `Category`
// and `Subject` are display names, `SubjectOrderId` and `Order` sort positions.
struct StickerModel final : IDraftable
{
    int Id = 0;
    // Together with the subject, the category and `Id`, this is one of the four keys that
    // `StickerBase` holds and a sticker filter tests.
    int LocationId = 0;
    int SubjectId = 0;
    int CategoryId = 0;
    // A sticker built without a currency is priced in diamonds, so set this along with `Price`
    // when another currency is meant.
    Balance::Currency Currency = Balance::Currency::Diamond;
    int Price = 0;
    int Version = 0;
    Platform::Nullable<std::string> Location;
    bool IsHidden = false;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> Category;
    Platform::Nullable<std::string> Subject;
    int SubjectOrderId = 0;
    int Order = 0;
    Platform::Nullable<DressupOffsets> Offsets;
    bool IsDraft = false;
    bool IsNew = false;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    // Changes the public field itself, so a later read of `IsDraft` or `GetIsDraft` gives the new
    // value.
    void SetIsDraft(bool value) override { IsDraft = value; }

    // Two stickers with the same `Id` are meant to rank as equal even if their versions or names
    // differ.
    int CompareTo(const StickerModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // Each field is listed by hand, so a field added to the struct needs a row here to be part
        // of the JSON form.
        return Members{
            Field("Id", &StickerModel::Id),
            Field("LocationId", &StickerModel::LocationId),
            Field("SubjectId", &StickerModel::SubjectId),
            Field("CategoryId", &StickerModel::CategoryId),
            Field("Currency", &StickerModel::Currency),
            Field("Price", &StickerModel::Price),
            Field("Version", &StickerModel::Version),
            Field("Location", &StickerModel::Location),
            Field("IsHidden", &StickerModel::IsHidden),
            Field("Name", &StickerModel::Name),
            Field("Category", &StickerModel::Category),
            Field("Subject", &StickerModel::Subject),
            Field("SubjectOrderId", &StickerModel::SubjectOrderId),
            Field("Order", &StickerModel::Order),
            Field("Offsets", &StickerModel::Offsets),
            Field("IsDraft", &StickerModel::IsDraft),
            Field("IsNew", &StickerModel::IsNew),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
