#pragma once

#include <optional>
#include <vector>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The clothes part of a challenge requirement. A list that arrived null counts as empty, so it
// constrains nothing.
struct ClothesFilterModel final
{
    std::optional<std::vector<int>> Brands = std::vector<int>();
    std::optional<int> CategoryId;
    std::optional<std::vector<int>> SubCategories = std::vector<int>();
    std::optional<std::vector<int>> Colors = std::vector<int>();
    std::optional<std::vector<int>> Styles = std::vector<int>();
    std::optional<std::vector<int>> Collections = std::vector<int>();
    std::optional<std::vector<int>> Ids = std::vector<int>();

    // Whether the requirement has a clothes part at all: a list that is not empty, or a category
    // above 0 (a category of 0 still filters, yet does not count here).
    bool DoesExist() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Brands", &ClothesFilterModel::Brands),
            Field("CategoryId", &ClothesFilterModel::CategoryId),
            Field("SubCategories", &ClothesFilterModel::SubCategories),
            Field("Colors", &ClothesFilterModel::Colors),
            Field("Styles", &ClothesFilterModel::Styles),
            Field("Collections", &ClothesFilterModel::Collections),
            Field("Ids", &ClothesFilterModel::Ids),
            Computed("DoesExist", &ClothesFilterModel::DoesExist),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
