#pragma once

#include "Api/DressUp/Filters/RelationType.h"
#include "Platform/Text/OrderedMap.h"
#include "Services/DressUp/Filters/OrderedIdSet.h"

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// One option of one facet: the items that have it, and per other facet the options that occur on
// those same items.
class Relations
{
public:
    using RelationsMap = Platform::Text::OrderedMap<RelationType, OrderedIdSet>;

    void AddRelation(RelationType type, int id)
    {
        if (OrderedIdSet* related = _relationsByType.TryGetValue(type))
            related->Add(id);
        else
            _relationsByType.Add(type, OrderedIdSet{id});
    }
    void AddCorrespondingItem(int itemId) { _correspondingItem.Add(itemId); }

    const OrderedIdSet& CorrespondingItem() const { return _correspondingItem; }
    const RelationsMap& RelationsByType() const { return _relationsByType; }
    // The options of that facet recorded with this one; null when none was.
    const OrderedIdSet* RelatedOf(RelationType type) const { return _relationsByType.TryGetValue(type); }

private:
    OrderedIdSet _correspondingItem;
    RelationsMap _relationsByType;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
