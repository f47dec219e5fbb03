/*
 * Describes a make-up that is priced and versioned as a single record, unlike a hair style, which
 * leaves both to its colour variants. The draft and unlock overrides work directly on the public
 * fields, so a change made through an interface is also what the JSON members see.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/IUnlockAtLevel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A make-up of the catalogue, ordered by `Id`.
struct MakeupModel final : IDraftable, IUnlockAtLevel
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    int UnlocksAtLevel = 0;
    int Price = 0;
    // Price is a bare number and has meaning only together with this currency, so the two should
    // be changed as a pair.
    Balance::Currency Currency = Balance::Currency::Diamond;
    // Pivots are looked up by image type through DressupOffsets::GetOffset. There is no flags
    // member as in HairGroupModel, so this record does not itself declare which images exist.
    Platform::Nullable<DressupOffsets> Offsets;
    bool IsHidden = false;
    int Version = 0;
    bool IsDraft = false;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }
    int GetUnlocksAtLevel() const override { return UnlocksAtLevel; }
    void SetUnlocksAtLevel(int value) override { UnlocksAtLevel = value; }

    // Only Id counts: make-ups 3 and 7 sort in that order whatever their price or unlock level.
    int CompareTo(const MakeupModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &MakeupModel::Id),
            Field("Name", &MakeupModel::Name),
            Field("UnlocksAtLevel", &MakeupModel::UnlocksAtLevel),
            Field("Price", &MakeupModel::Price),
            Field("Currency", &MakeupModel::Currency),
            Field("Offsets", &MakeupModel::Offsets),
            Field("IsHidden", &MakeupModel::IsHidden),
            Field("Version", &MakeupModel::Version),
            Field("IsDraft", &MakeupModel::IsDraft),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
