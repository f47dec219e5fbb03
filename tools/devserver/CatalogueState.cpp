/*
 * Keeps the current catalogue as a shared pointer to a constant snapshot and replaces it whole.
 * Change copies the snapshot, lets ChangeItems edit one set and its checksum in the copy, dates
 * that set and swaps the pointer; Current hands out the pointer under the same mutex. A snapshot
 * is not written after the swap, so readers need the lock only to fetch it.
 */
#include "CatalogueState.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Drapo/Shared/Services/Implementations/HashValidator.h"

namespace DevServer
{

namespace
{

using Drapo::Shared::Services::Implementations::HashValidator;

// The set's items after the change, with their checksum.
template <typename T>
void ChangeItems(Platform::Nullable<std::vector<T>>& items, Platform::Nullable<std::string>& hash,
                 const CatalogueSetChange& change)
{
    std::vector<T>& list = items.Edit();
    std::vector<int> ids;
    for (const T& item : list)
        ids.push_back(item.Id);
    // Sorting makes the choice depend on the ids and not on the list's order. With ids 5, 2, 9, 7,
    // Removed 1 and Changed 2, item 2 leaves and items 5 and 7 are renamed.
    std::sort(ids.begin(), ids.end());
    // Negative counts act as zero and large ones stop at the items there are, which keeps the
    // iterator ranges below inside `ids`. Three items with Removed 2 and Changed 5 give two
    // removed and one renamed.
    const size_t removed = std::min(ids.size(), static_cast<size_t>(std::max(0, change.Removed)));
    const size_t changed = std::min(ids.size() - removed, static_cast<size_t>(std::max(0, change.Changed)));
    const std::vector<int> removedIds(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(removed));
    const std::vector<int> changedIds(ids.begin() + static_cast<std::ptrdiff_t>(removed),
                                      ids.begin() + static_cast<std::ptrdiff_t>(removed + changed));
    std::erase_if(list, [&](const T& item)
                  { return std::find(removedIds.begin(), removedIds.end(), item.Id) != removedIds.end(); });
    for (T& item : list)
        if (std::find(changedIds.begin(), changedIds.end(), item.Id) != changedIds.end())
            item.Name = std::string(item.Name.Get()) + " (modifié)";
    // Computed after both edits, since the checksum must describe the list as it will be served.
    hash = HashValidator().CalculateHash(list);
}

} // namespace

CatalogueState::CatalogueState(CatalogueFixtures catalogue)
    : _current(std::make_shared<const CatalogueFixtures>(std::move(catalogue)))
{
}

std::shared_ptr<const CatalogueFixtures> CatalogueState::Current() const
{
    std::lock_guard lock(_mutex);
    return _current;
}

void CatalogueState::Change(const CatalogueSetChange& change, Platform::DateTimeOffset changedAt)
{
    // Held from the copy to the swap: two changes at once would otherwise start from the same
    // catalogue, and the later swap would drop the earlier change.
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<CatalogueFixtures>(*_current);
    switch (change.Set)
    {
    case CatalogueSet::Clothes:
        ChangeItems(next->Clothes.Clothes, next->Clothes.Hash, change);
        next->Dates.Clothes = changedAt;
        break;
    case CatalogueSet::Collections:
        ChangeItems(next->Collections.Items, next->Collections.Hash, change);
        next->Dates.Collections = changedAt;
        break;
    case CatalogueSet::Colors:
        ChangeItems(next->Colors.Items, next->Colors.Hash, change);
        next->Dates.Colors = changedAt;
        break;
    case CatalogueSet::Styles:
        ChangeItems(next->Styles.Items, next->Styles.Hash, change);
        next->Dates.Styles = changedAt;
        break;
    case CatalogueSet::Makeups:
        ChangeItems(next->Makeups.Items, next->Makeups.Hash, change);
        next->Dates.Makeups = changedAt;
        break;
    case CatalogueSet::HairGroups:
        ChangeItems(next->HairGroups.Items, next->HairGroups.Hash, change);
        next->Dates.HairGroups = changedAt;
        break;
    case CatalogueSet::Stickers:
        ChangeItems(next->Stickers.Items, next->Stickers.Hash, change);
        next->Dates.Stickers = changedAt;
        break;
    }
    _current = std::move(next);
}

} // namespace DevServer
