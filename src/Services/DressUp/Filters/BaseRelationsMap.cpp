/*
 * Keeps, for each filter facet, its options, the items each option has and the values of other
 * facets recorded with it. `AddRelation` fills the map, `SetSelected` records the user's choices,
 * and `UpdateMapFor` then works out which options of one facet are still on offer, to be read with
 * `GetActual`. Within a facet the selected options widen the result, while between facets they
 * narrow it.
 */
#include "Services/DressUp/Filters/BaseRelationsMap.h"

#include "Platform/Core/MainThread.h"

#include <unordered_set>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

namespace
{

// Has static lifetime, because `GetActual` returns it by reference for an unknown facet.
const OrderedIdSet EmptySet;

} // namespace

// Records one way only: the related values are stored on this option, and the opposite direction
// needs a call of its own.
void BaseRelationsMap::AddRelation(RelationType type, int id, int itemId, std::span<const RelatedOption> related)
{
    RelationMap* facet = _relationMaps.TryGetValue(type);
    if (!facet)
    {
        _relationMaps.Add(type, RelationMap(type));
        // Looked up again because the map holds its own element, and that is the one to be filled.
        facet = _relationMaps.TryGetValue(type);
    }
    Relations& option = facet->GetOrAddOption(id);
    for (const auto& [otherType, otherId] : related)
        option.AddRelation(otherType, otherId);
    option.AddCorrespondingItem(itemId);
}

bool BaseRelationsMap::IsRelationContain(RelationType type) const
{
    return _relationMaps.ContainsKey(type);
}

void BaseRelationsMap::SetSelected(bool isSelect, RelationType type, int optionId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    RelationMap* facet = _relationMaps.TryGetValue(type);
    if (!facet)
        return;
    if (isSelect)
        facet->Selected().Add(optionId);
    else
        facet->Selected().Remove(optionId);

    // A facet gets its place at its first selection, counted from 0. Emptying it just marks the
    // entry, so selecting in it again before the next `UpdateMapFor` gives it the old place back.
    if (SelectingOrderDto* entry = _selectingOrder.TryGetValue(type))
        entry->WasDeleted = facet->Selected().empty();
    else
        _selectingOrder.Add(type, SelectingOrderDto{static_cast<int>(_selectingOrder.size()), false});
}

bool BaseRelationsMap::IsSelected(RelationType type, int optionId) const
{
    const RelationMap* facet = _relationMaps.TryGetValue(type);
    return facet && facet->Selected().Contains(optionId);
}

BaseRelationsMap::SelectedByRelations BaseRelationsMap::GetAllSelectedByRelations() const
{
    SelectedByRelations selected;
    for (const auto& [type, facet] : _relationMaps)
        if (!facet.Selected().empty())
            selected.emplace_back(type, facet.Selected().Ids());
    return selected;
}

int BaseRelationsMap::SelectedCount() const
{
    int count = 0;
    for (const auto& [type, facet] : _relationMaps)
        count += static_cast<int>(facet.Selected().size());
    return count;
}

// One selected option that has the item is enough; a selected id without a recorded option is
// passed over.
bool BaseRelationsMap::ListsItem(const RelationMap& facet, int itemId)
{
    for (int optionId : facet.Selected())
        if (const Relations* option = facet.TryGetOption(optionId); option && option->CorrespondingItem().Contains(itemId))
            return true;
    return false;
}

// Finds the items that every facet with a selection lists. Say one facet has options with items
// {1, 2} and {2, 3} selected, and another has {2, 3, 9}. The first list is longer, 4 against 3, so
// it is walked as 1, 2, 2, 3; item 1 fails in the other facet, the second 2 is a repeat, and the
// result is 2, 3.
std::vector<int> BaseRelationsMap::GetCorrespondingItems() const
{
    // The facets with a selection, each with the length of its list (the items of its selected
    // options, concatenated).
    struct FacetList
    {
        const RelationMap* Facet;
        std::size_t Length;
    };
    std::vector<FacetList> lists;
    for (const auto& [type, facet] : _relationMaps)
    {
        if (facet.Selected().empty())
            continue;
        std::size_t length = 0;
        for (int optionId : facet.Selected())
            if (const Relations* option = facet.TryGetOption(optionId))
                length += option->CorrespondingItem().size();
        lists.push_back({&facet, length});
    }
    if (lists.empty())
        return {};

    // The longest list drives the walk, the earlier one on a tie. Any facet would yield the same
    // set of items, but the driver decides their order.
    std::size_t driver = 0;
    for (std::size_t i = 1; i < lists.size(); ++i)
        if (lists[i].Length > lists[driver].Length)
            driver = i;

    const RelationMap& driving = *lists[driver].Facet;
    // The items of one option are distinct, so the driver's list repeats an id only when two of
    // its selected options share an item.
    const bool mayRepeat = driving.Selected().size() > 1;
    std::unordered_set<int> seen;
    std::vector<int> found;
    found.reserve(lists[driver].Length);
    for (int optionId : driving.Selected())
    {
        const Relations* option = driving.TryGetOption(optionId);
        if (!option)
            continue;
        for (int itemId : option->CorrespondingItem())
        {
            bool inAll = true;
            for (std::size_t i = 0; i < lists.size() && inAll; ++i)
                if (i != driver)
                    inAll = ListsItem(*lists[i].Facet, itemId);
            if (!inAll)
                continue;
            if (mayRepeat && !seen.insert(itemId).second)
                continue;
            found.push_back(itemId);
        }
    }
    return found;
}

// Works in a fixed sequence: tidy the selecting order, collect the options that fit the other
// facets, narrow them to found items if needed, store them, then drop selections no longer on
// offer. The narrowing reads the tidied order, so that step has to come first.
void BaseRelationsMap::UpdateMapFor(RelationType type)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    RelationMap* facet = _relationMaps.TryGetValue(type);
    if (!facet)
        return;

    // Emptied facets leave the selecting order; the others close up.
    Platform::Text::OrderedMap<RelationType, SelectingOrderDto> order;
    // Closing up can change how a facet is treated below. If the first of three facets with places
    // 0, 1 and 2 was emptied, the last moves to 1 and no longer counts as third.
    for (const auto& [entryType, entry] : _selectingOrder)
        if (!entry.WasDeleted)
            order.Add(entryType, SelectingOrderDto{static_cast<int>(order.size()), false});
    _selectingOrder = std::move(order);

    // An option qualifies when at least one other facet with a selection recorded values with it,
    // and every such facet recorded one of its selected options with it.
    struct Selection
    {
        RelationType Type;
        const OrderedIdSet* Selected;
    };
    std::vector<Selection> selections;
    for (const auto& [otherType, other] : _relationMaps)
        if (!other.Selected().empty())
            selections.push_back({otherType, &other.Selected()});

    std::vector<int> candidates;
    for (const auto& [optionId, option] : facet->Options())
    {
        bool recorded = false;
        bool consistent = true;
        for (const Selection& selection : selections)
        {
            if (selection.Type == type)
                continue;
            const OrderedIdSet* related = option.RelatedOf(selection.Type);
            // No values recorded for that facet is not a conflict, but it does not make the option
            // qualify either.
            if (!related)
                continue;
            recorded = true;
            bool shares = false;
            for (int selectedId : *selection.Selected)
                if (related->Contains(selectedId))
                {
                    shares = true;
                    break;
                }
            if (!shares)
            {
                consistent = false;
                break;
            }
        }
        if (recorded && consistent)
            candidates.push_back(optionId);
    }

    // A facet selected third or later, or opened while two others are selected, offers only what
    // a found item has.
    const SelectingOrderDto* entry = _selectingOrder.TryGetValue(type);
    const bool exact = entry ? entry->Order >= 2 : selections.size() >= 2;
    if (exact && !candidates.empty())
    {
        const std::vector<int> found = GetCorrespondingItems();
        // An option stays if at least one found item passes `CheckId` for it. When no item was
        // found, all candidates go, and the fallback below takes over.
        std::erase_if(candidates, [&](int optionId) {
            for (int itemId : found)
                if (CheckId(itemId, type, optionId))
                    return false;
            return true;
        });
    }

    OrderedIdSet& actual = facet->Actual();
    actual.Clear();
    // No candidates means no restriction, so the facet then offers all its options and not an
    // empty list.
    if (candidates.empty())
        actual = facet->All();
    else
        for (int optionId : candidates)
            actual.Add(optionId);

    // Collected first and removed afterwards, because removing from the set while walking it would
    // disturb the loop.
    std::vector<int> dropped;
    for (int selectedId : facet->Selected())
        if (!actual.Contains(selectedId))
            dropped.push_back(selectedId);
    for (int selectedId : dropped)
        facet->Selected().Remove(selectedId);
}

const OrderedIdSet& BaseRelationsMap::GetActual(RelationType type) const
{
    const RelationMap* facet = _relationMaps.TryGetValue(type);
    return facet ? facet->Actual() : EmptySet;
}

// Keeps the recorded options and offers all of them again in each facet.
void BaseRelationsMap::ClearSelected()
{
    for (auto& [type, facet] : _relationMaps)
    {
        facet.Selected().Clear();
        facet.Actual() = facet.All();
    }
}

// Drops the facets together with their options, so references handed out earlier by `GetActual`
// for those facets must not be used after this.
void BaseRelationsMap::Clear()
{
    _relationMaps.Clear();
}

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
