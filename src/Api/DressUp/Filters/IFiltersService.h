#pragma once

#include "Api/DressUp/Filters/RelationType.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// The result of the dress-up filter panel as the item lists see it: which facets had a
// selection, the ids of the items found, and the list the result belongs to (a clothes category
// id, `StickersCategory`, `TattoosCategory`, or `NoCategory` once cleared; 0 before anything was
// published). The filter views publish it when the player confirms the panel and clear it when
// they go inactive or the player clears the filters; the clothes, sticker and tattoo lists follow
// `Changed`. It lives for the whole run and keeps only the last result. `Changed` is raised
// synchronously, inside the call that changed the result, in the order of subscription. Main
// thread only.
class IFiltersService
{
public:
    static constexpr int StickersCategory = -2;
    static constexpr int TattoosCategory = -3;
    static constexpr int NoCategory = -10;

    virtual ~IFiltersService() = default;

    // The ids of the found items, in the order found; empty when nothing is filtered.
    virtual const std::vector<int>& FoundedItems() const = 0;
    // The facets that had a selection, in facet order.
    virtual const std::vector<RelationType>& SelectedRelations() const = 0;
    virtual int CategoryId() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> Changed() const = 0;

    // Replaces all three values, then raises `Changed`.
    virtual void SetFounded(std::vector<RelationType> selectedRelations, std::vector<int> foundedItems,
                            int categoryId) = 0;
    // No facets, no items and `NoCategory`; raises `Changed` like any other result.
    virtual void Clear() = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
