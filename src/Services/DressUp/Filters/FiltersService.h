/*
 * Holds the found item ids, the facets selected to find them and the category they belong to, for
 * readers elsewhere in the dress-up code. The three values change together through `SetFounded`,
 * and `Changed` carries no data: subscribers read the getters.
 */
#pragma once

#include "Api/DressUp/Filters/IFiltersService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

class FiltersService final : public IFiltersService
{
public:
    using Interfaces = Platform::DI::Interfaces<IFiltersService>;

    // This and the next getter return references to the members, whose contents the next
    // `SetFounded` or `Clear` replaces; copy them to keep a result.
    const std::vector<int>& FoundedItems() const override { return _foundedItems; }
    const std::vector<RelationType>& SelectedRelations() const override { return _selectedRelations; }
    int CategoryId() const override { return _categoryId; }
    Platform::Rx::Observable<Platform::Unit> Changed() const override { return _changed.AsObservable(); }

    void SetFounded(std::vector<RelationType> selectedRelations, std::vector<int> foundedItems,
                    int categoryId) override;
    void Clear() override;

private:
    std::vector<RelationType> _selectedRelations;
    std::vector<int> _foundedItems;
    int _categoryId = 0;
    Platform::Rx::Subject<Platform::Unit> _changed;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
