#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairFilterModel.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// One colour of a hair style: the unit that is owned and bought.
struct HairModel final : IDraftable
{
    int Id = 0;
    int HairGroupId = 0;
    int ColorId = 0;
    int Price = 0;
    Balance::Currency Currency = Balance::Currency::Diamond;
    bool IsHidden = false;
    int Version = 0;
    bool IsDraft = false;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }

    // A colour in the filter must be this one's; then a group in the filter must be this one's.
    bool SatisfiesFilter(const HairFilterModel& filter) const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &HairModel::Id),
            Field("HairGroupId", &HairModel::HairGroupId),
            Field("ColorId", &HairModel::ColorId),
            Field("Price", &HairModel::Price),
            Field("Currency", &HairModel::Currency),
            Field("IsHidden", &HairModel::IsHidden),
            Field("Version", &HairModel::Version),
            Field("IsDraft", &HairModel::IsDraft),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
