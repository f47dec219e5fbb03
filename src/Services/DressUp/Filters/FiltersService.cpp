/*
 * Stores the result of the last filter run and tells subscribers it was replaced; clearing takes
 * the same path, so it notifies too.
 */
#include "Services/DressUp/Filters/FiltersService.h"

#include "Platform/Core/MainThread.h"

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

void FiltersService::SetFounded(std::vector<RelationType> selectedRelations, std::vector<int> foundedItems,
                                int categoryId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _selectedRelations = std::move(selectedRelations);
    _foundedItems = std::move(foundedItems);
    _categoryId = categoryId;
    // Raised after all three fields are stored, so a handler that reads the getters sees one
    // consistent result. It fires even when the new values equal the old.
    _changed.OnNext(Platform::unit);
}

void FiltersService::Clear()
{
    SetFounded({}, {}, NoCategory);
}

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
