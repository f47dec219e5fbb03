/*
 * Keeps the clothes list in step with two sources: the published item lists, followed from OnStart
 * on, and the filter changes, followed only between OnEnable and OnDisable. A filter change hands
 * the found items to the items service, and OnItems turns each list that service publishes into
 * rows.
 */
#include "Presenters/DressUp/Clothes/ClothesPresenter.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

using ApplicationLayer::DressUpServices::Filters::RelationType;

ClothesPresenter::ClothesPresenter(IClothesView* view,
                                   std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                   std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothes,
                                   std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                                   std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters)
    : BaseItemsPresenter(view, std::move(itemUpdateNotifier), std::move(dressUpService)),
      _userClothes(std::move(userClothes)), _items(std::move(items)), _filters(std::move(filters))
{
}

void ClothesPresenter::OnStart()
{
    BaseItemsPresenter::OnStart();
    _items->FilteredItems()
        .Subscribe([this](const ApplicationLayer::DressUpServices::ItemList<Clothes>& items) { OnItems(items); })
        .AddTo(*this);
    // Starting also enables the list, so filter changes are followed without a separate OnEnable
    // call.
    OnEnable();
}

void ClothesPresenter::OnDestroy()
{
    // The filter subscription is held in a field rather than tied to the presenter with AddTo, so
    // it has to be ended here.
    OnDisable();
}

void ClothesPresenter::OnEnable()
{
    // Keeps a late enable from subscribing again after the presenter has ended.
    if (HasEnded())
        return;
    // Drops the earlier subscription first, so enabling twice still gives one OnFiltersChanged
    // call per change.
    _filterHandler.Dispose();
    _filterHandler = _filters->Changed().Subscribe([this](Platform::Unit) { OnFiltersChanged(); });
}

void ClothesPresenter::OnDisable()
{
    // The field is emptied before the handle is disposed, so a second OnDisable only meets an
    // empty handle.
    auto handler = std::exchange(_filterHandler, Platform::Disposable::Empty());
    handler.Dispose();
}

void ClothesPresenter::OnFiltersChanged()
{
    // The view picks its opening section from these relations, so it gets them before the items
    // are updated.
    View->OnFilterUpdate(_filters->SelectedRelations());
    _items->UpdateFilteredItems(_filters->FoundedItems());
    View->SetOwnedIndex(_items->OwnedCount());
}

void ClothesPresenter::OnItems(const ApplicationLayer::DressUpServices::ItemList<Clothes>& items)
{
    // Null: the list is being rebuilt; the rows stay until it arrives.
    if (!items)
        return;
    // A hidden item stays only if it is owned: of five items with two hidden, one of them owned,
    // four are shown.
    auto shown = std::make_shared<std::vector<std::shared_ptr<const Clothes>>>();
    shown->reserve(items->size());
    for (const auto& item : *items)
        if (item && (!item->IsHidden || _userClothes->ItemOwned(*item)))
            shown->push_back(item);
    View->ShowItems(std::move(shown));
    const auto& relations = _filters->SelectedRelations();
    const bool myItems = std::find(relations.begin(), relations.end(), RelationType::MyItems) != relations.end();
    // With 12 owned items the shop section starts at row 12, or at row 0 while "my items" is
    // selected.
    View->SetOwnedIndex(myItems ? 0 : _items->OwnedCount());
    // Runs over the published list, as `shown` has been moved away, so the view also gets the ids
    // of items left out above.
    for (const auto& item : *items)
        if (item)
            OnItemUpdated(item->Id);
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
