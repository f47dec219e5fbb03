/*
 * Joins the clothes list to its presenter, which fills the view through `IClothesView` and
 * receives the cards' taps. The presenter exists from `Start` to `OnDestroy`; enabling or
 * disabling outside that span is not passed on.
 */
#include "Views/DressUp/ClothesList/ClothesView.h"

#include <algorithm>

namespace Drapo::DressUp::Views::Clothes
{

using PresentationLayer::Presenters::DressUp::Clothes::ClothesPresenter;
using PresentationLayer::Presenters::DressUp::Clothes::IClothesView;
using PresentationLayer::Views::DressUp::Views::Clothes::CategoryType;

void ClothesView::OnFilterUpdate(const std::vector<RelationType>& selectedRelations)
{
    // Only stores the choice; `InitialCategory` reads it when it is next asked for.
    _filterByMyItems = std::find(selectedRelations.begin(), selectedRelations.end(), RelationType::MyItems) !=
                       selectedRelations.end();
}

CategoryType ClothesView::InitialCategory() const
{
    return _filterByMyItems ? CategoryType::Owned : CategoryType::Available;
}

void ClothesView::PopulateItemInternal(ClothesItemView& card, int rowIndex)
{
    // With an owned index of 3, row 3 gets the border; the other rows are passed false, which
    // clears it from a recycled card.
    card.HandleBorderDrawing(rowIndex == CachedOwnedIndex());
    // The handler holds the presenter weakly, so a card that outlives the view neither keeps the
    // presenter alive nor calls a dead one.
    std::weak_ptr<ClothesPresenter> presenter = _presenter;
    card.SetClickHandler(
        [presenter](const ClothesItemView::ItemPtr& item)
        {
            if (auto live = presenter.lock())
                live->OnItemClick(item);
        });
    if (card.Model())
        StoreItem(card.Model()->Id, card);
}

void ClothesView::Start()
{
    Base::Start();
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<ClothesPresenter, IClothesView>(this);
    _presenter->OnStart();
}

void ClothesView::OnEnable()
{
    if (_presenter)
        _presenter->OnEnable();
}

void ClothesView::OnDisable()
{
    if (_presenter)
        _presenter->OnDisable();
}

void ClothesView::OnDestroy()
{
    // Handlers are dropped before the clearing below, which gives up the references needed to
    // reach the cards; a card already gone is skipped.
    for (const auto& [id, card] : ActiveItems())
        if (auto* live = card.Get())
            live->SetClickHandler(nullptr);
    ClearActiveItems();
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

} // namespace Drapo::DressUp::Views::Clothes
