#pragma once

#include "Services/DressUp/Filters/Relations.h"

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// One facet of a list: its options by id (in the order they were added), the options the player
// selected (in the order of selection), every option ever added, and the options offered now.
class RelationMap
{
public:
    using OptionsMap = Platform::Text::OrderedMap<int, Relations>;

    explicit RelationMap(RelationType type) : _type(type) {}

    RelationType Type() const { return _type; }

    // The option, made (and offered) on first use.
    Relations& GetOrAddOption(int id)
    {
        if (Relations* relations = _relations.TryGetValue(id))
            return *relations;
        _relations.Add(id, Relations{});
        _all.Add(id);
        _actual.Add(id);
        return *_relations.TryGetValue(id);
    }
    const Relations* TryGetOption(int id) const { return _relations.TryGetValue(id); }
    const OptionsMap& Options() const { return _relations; }

    OrderedIdSet& Selected() { return _selected; }
    const OrderedIdSet& Selected() const { return _selected; }
    const OrderedIdSet& All() const { return _all; }
    OrderedIdSet& Actual() { return _actual; }
    const OrderedIdSet& Actual() const { return _actual; }

private:
    RelationType _type;
    OptionsMap _relations;
    OrderedIdSet _selected;
    OrderedIdSet _all;
    OrderedIdSet _actual;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
