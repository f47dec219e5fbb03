#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SubCategoryModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/OrderedMap.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A clothes category, ordered by `Id`. `Name` is the display name in the player's language,
// `DefaultName` the fixed name that keys it (see `Categories`).
struct CategoryModel final
{
    using SubCategoryMap = Platform::Text::OrderedMap<std::string, SubCategoryModel>;

    int Id = 0;
    Platform::Nullable<std::string> Name;
    Platform::Nullable<std::string> DefaultName;
    int OrderId = 0;
    int UnlocksAtLevel = 0;
    Platform::Nullable<std::vector<SubCategoryModel>> SubCategories = Platform::EmptyValue;

    // The subcategories by their `DefaultName`, built from `SubCategories` at the first read and
    // kept for the life of the record: later changes of `SubCategories` do not rebuild it. Two
    // subcategories of the same default name make the read throw ArgumentException (and nothing
    // is kept). Never serialized.
    const SubCategoryMap& SubCategoriesDict() const;

    // The subcategory of that default name; throws KeyNotFoundException when there is none.
    const SubCategoryModel& GetSubCategory(std::string_view name) const;

    int CompareTo(const CategoryModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &CategoryModel::Id),
            Field("Name", &CategoryModel::Name),
            Field("DefaultName", &CategoryModel::DefaultName),
            Field("OrderId", &CategoryModel::OrderId),
            Field("UnlocksAtLevel", &CategoryModel::UnlocksAtLevel),
            Field("SubCategories", &CategoryModel::SubCategories),
        };
    }

private:
    mutable std::optional<SubCategoryMap> _subCategoriesDict;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
