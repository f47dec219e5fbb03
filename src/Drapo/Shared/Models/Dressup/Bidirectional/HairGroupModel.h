/*
 * Describes a hair style whose name, unlock level, image flags and offsets are shared by its
 * colour variants, while price, currency and version sit on each HairModel. Code that knows only
 * IDraftable or IUnlockAtLevel reads and changes the same public fields through the overrides, so
 * there is no second copy to keep in step.
 */
#pragma once

#include <string>
#include <vector>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupFlags.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Drapo/Shared/Models/IUnlockAtLevel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A hair style with one `HairModel` per colour, ordered by `Id`. `DefaultColorId` names the
// colour whose variant shows the style on cards and in lists.
struct HairGroupModel final : IDraftable, IUnlockAtLevel
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    int UnlocksAtLevel = 0;
    // Matches a variant by its ColorId, not by its HairModel::Id or its position in HairModels.
    int DefaultColorId = 0;
    Platform::Nullable<DressupOffsets> Offsets;
    // HairModel::SatisfiesFilter compares the variant's own HairGroupId, so that field has to
    // agree with this style's Id for group filters to find it.
    Platform::Nullable<std::vector<HairModel>> HairModels;
    // The empty braces give 0, which is no image at all.
    DressupFlags Flags{};
    bool IsHidden = false;
    bool IsDraft = false;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    // Changes the style alone; each variant in HairModels keeps its own IsDraft.
    void SetIsDraft(bool value) override { IsDraft = value; }
    int GetUnlocksAtLevel() const override { return UnlocksAtLevel; }
    void SetUnlocksAtLevel(int value) override { UnlocksAtLevel = value; }

    int CompareTo(const HairGroupModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &HairGroupModel::Id),
            Field("Name", &HairGroupModel::Name),
            Field("UnlocksAtLevel", &HairGroupModel::UnlocksAtLevel),
            Field("DefaultColorId", &HairGroupModel::DefaultColorId),
            Field("Offsets", &HairGroupModel::Offsets),
            Field("HairModels", &HairGroupModel::HairModels),
            Field("Flags", &HairGroupModel::Flags),
            Field("IsHidden", &HairGroupModel::IsHidden),
            Field("IsDraft", &HairGroupModel::IsDraft),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
