#pragma once

// The facet map of one item list of the dress-up filter. It holds, for every value (option) of
// every facet, the items that have it and the options of the other facets that occur on those
// items, and answers two questions from the player's selections: which options a facet still
// offers given what is selected in the others (`UpdateMapFor`, asked when the facet's dropdown
// opens), and which items are found (`GetCorrespondingItems`: options of one facet are joined by
// OR, facets by AND).
//
// Everything iterates in the order of first addition (facets, options, items), and a selection in
// the order of selection; the options offered and the items found keep those orders. The map
// keeps ids only: whether an item has an option now is asked of the concrete map (`CheckId`),
// which looks the item up in the catalogue. A map is built when its filter view becomes active
// and discarded when it becomes inactive. Main thread only.

#include "Platform/Text/OrderedMap.h"
#include "Services/DressUp/Filters/RelationMap.h"
#include "Services/DressUp/Filters/SelectingOrderDto.h"

#include <span>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

class BaseRelationsMap
{
public:
    using RelatedOption = std::pair<RelationType, int>;
    using SelectedByRelations = std::vector<std::pair<RelationType, std::vector<int>>>;

    virtual ~BaseRelationsMap() = default;

    // Whether the item has that option in that facet; an item the catalogue does not know has none.
    virtual bool CheckId(int itemId, RelationType relationType, int relationId) const = 0;

    // Records that the item has option `id` of facet `type`, and that the related options (other
    // facet, option of it) occur on it. Facet and option are made on first use; a new option is
    // offered at once.
    void AddRelation(RelationType type, int id, int itemId, std::span<const RelatedOption> related);

    bool IsRelationContain(RelationType type) const;
    // Selects or deselects an option and keeps the facet's selecting-order entry: the first
    // selection of a facet appends one; later changes only mark whether the selection is empty.
    // A facet the map does not hold is ignored.
    void SetSelected(bool isSelect, RelationType type, int optionId);
    bool IsSelected(RelationType type, int optionId) const;
    // The selections of the facets that have one, in facet order.
    SelectedByRelations GetAllSelectedByRelations() const;
    // The sum of the selection sizes over all facets.
    int SelectedCount() const;
    // Recomputes the options the facet offers from the other facets' selections, and drops the
    // facet's selected options that are no longer offered. Emptied selecting-order entries are
    // removed and the others renumbered first.
    void UpdateMapFor(RelationType type);
    // The options the facet offers now; empty for a facet the map does not hold.
    const OrderedIdSet& GetActual(RelationType type) const;
    // The found items: those of the longest facet list (the first of equal ones) that occur in
    // every facet's list, once each, in its order; empty while nothing is selected.
    std::vector<int> GetCorrespondingItems() const;
    // Empties every selection and offers every option again; the selecting order stays.
    void ClearSelected();
    // Drops every facet.
    void Clear();

    const Platform::Text::OrderedMap<RelationType, RelationMap>& RelationMaps() const { return _relationMaps; }
    const Platform::Text::OrderedMap<RelationType, SelectingOrderDto>& SelectingOrder() const
    {
        return _selectingOrder;
    }

private:
    // True when the facet's selected options list the item.
    static bool ListsItem(const RelationMap& facet, int itemId);

    Platform::Text::OrderedMap<RelationType, RelationMap> _relationMaps;
    Platform::Text::OrderedMap<RelationType, SelectingOrderDto> _selectingOrder;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
