#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupFlags.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/IClothes.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A clothes item of the catalogue, ordered by `Id`. Its text form is its display name.
struct ShortClothesModel final : IDraftable, IClothes
{
    int Id = 0;
    Platform::Nullable<std::string> Name;
    int Price = 0;
    Balance::Currency Currency = Balance::Currency::Diamond;
    DressupFlags Flags{};
    int BrandId = 0;
    int ColorId = 0;
    Platform::Nullable<std::vector<int>> CollectionIds = Platform::EmptyValue;
    int StyleId = 0;
    // The item's card offers a link to the brand's shop.
    bool HasLink = false;
    Platform::Nullable<DressupOffsets> Offsets;
    bool IsHidden = false;
    int Version = 0;
    int CategoryId = 0;
    int SubCategoryId = 0;
    bool IsDraft = false;
    bool IsNew = false;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }
    int GetCategoryId() const override { return CategoryId; }
    int GetSubCategoryId() const override { return SubCategoryId; }

    int CompareTo(const ShortClothesModel& other) const
    {
        return Shared::Detail::CompareNumbers(Id, other.Id);
    }
    std::string ToString() const { return Name; }

    // Whether the item matches a requirement's clothes filter. Identifiers listed in the filter
    // decide alone; otherwise brand, category, subcategory, collections, colour and style must
    // all match, each part matching when the filter does not constrain it.
    bool SatisfiesFilter(const ClothesFilterModel& filter) const;

    // The filter's list is empty or holds the value.
    static bool Satisfies(std::span<const int> filterIds, int id);
    // The filter holds no value (any value held counts, 0 included) or the same one.
    static bool Satisfies(std::optional<int> filterId, int id);
    // The filter's list is empty or holds one of the values; no values then never match.
    static bool Satisfies(std::span<const int> filterIds, std::span<const int> ids);

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &ShortClothesModel::Id),
            Field("Name", &ShortClothesModel::Name),
            Field("Price", &ShortClothesModel::Price),
            Field("Currency", &ShortClothesModel::Currency),
            Field("Flags", &ShortClothesModel::Flags),
            Field("BrandId", &ShortClothesModel::BrandId),
            Field("ColorId", &ShortClothesModel::ColorId),
            Field("CollectionIds", &ShortClothesModel::CollectionIds),
            Field("StyleId", &ShortClothesModel::StyleId),
            Field("HasLink", &ShortClothesModel::HasLink),
            Field("Offsets", &ShortClothesModel::Offsets),
            Field("IsHidden", &ShortClothesModel::IsHidden),
            Field("Version", &ShortClothesModel::Version),
            Field("CategoryId", &ShortClothesModel::CategoryId),
            Field("SubCategoryId", &ShortClothesModel::SubCategoryId),
            Field("IsDraft", &ShortClothesModel::IsDraft),
            Field("IsNew", &ShortClothesModel::IsNew),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
