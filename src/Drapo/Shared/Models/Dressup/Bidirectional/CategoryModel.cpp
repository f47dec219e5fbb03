/*
 * Finds a category's subcategories by default name, through a map that the first lookup builds
 * from the list and later lookups reuse.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

const CategoryModel::SubCategoryMap& CategoryModel::SubCategoriesDict() const
{
    if (!_subCategoriesDict)
    {
        // Filled as a local and moved into the member last, so an Add that throws leaves the cache
        // empty and the next read starts over.
        SubCategoryMap map;
        map.Reserve(SubCategories.size());
        for (const SubCategoryModel& subCategory : SubCategories)
            map.Add(subCategory.DefaultName, subCategory);
        _subCategoriesDict = std::move(map);
    }
    return *_subCategoriesDict;
}

const SubCategoryModel& CategoryModel::GetSubCategory(std::string_view name) const
{
    if (const SubCategoryModel* subCategory = SubCategoriesDict().TryGetValue(std::string(name)))
        return *subCategory;
    throw Platform::KeyNotFoundException("The given key '" + std::string(name) +
                                         "' was not present in the dictionary.");
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
