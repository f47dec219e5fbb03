#pragma once

#include "Api/DressUp/IItems.h"
#include "Platform/Rx/ReplaySubject.h"

#include <functional>
#include <span>
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <vector>

namespace Support::Fakes
{

// The clothes list source as a test drives it: `Publish` sends a list (null: a rebuild under
// way) with its owned count; `Fetch` and `UpdateFilteredItems` are logged with the category and
// the found ids, and `onUpdateFilteredItems` may publish the narrowed list inside the call, as
// the source does. A new subscriber gets the last list.
class FakeItems : public Drapo::DressUpServices::IItems
{
public:
    using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
    using List = Drapo::ApplicationLayer::DressUpServices::ItemList<Clothes>;

    Platform::Rx::Observable<List> FilteredItems() const override { return _items.AsObservable(); }
    int OwnedCount() const override { return ownedCount; }
    void Fetch(const Drapo::Shared::Models::Dressup::Bidirectional::ClothesFilterModel& filter) override
    {
        calls.Record("Fetch", filter.CategoryId);
    }
    void UpdateFilteredItems(std::span<const int> foundedItems) override
    {
        calls.Record("UpdateFilteredItems", std::vector<int>(foundedItems.begin(), foundedItems.end()));
        if (onUpdateFilteredItems)
            onUpdateFilteredItems();
    }

    void Publish(List list, int owned)
    {
        ownedCount = owned;
        _items.OnNext(std::move(list));
    }

    int ownedCount = 0;
    std::function<void()> onUpdateFilteredItems;
    CallLog calls;

private:
    Platform::Rx::ReplaySubject<List> _items{1};
};

} // namespace Support::Fakes
