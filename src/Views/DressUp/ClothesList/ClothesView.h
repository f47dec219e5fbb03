#pragma once

#include "Presenters/DressUp/Clothes/ClothesPresenter.h"
#include "Presenters/DressUp/Clothes/IClothesView.h"
#include "Views/DressUp/ClothesList/ClothesRecyclingListView.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"

#include <memory>

namespace Drapo::DressUp::Views::Clothes
{

// The clothes list of the open category: the player's items first, then the shop, the first
// shop row under its border. A tap on a card wears its item or takes it off. While the filter's
// "my items" facet is selected a new list opens on its first row, else on the first shop row.
// Main thread only.
class ClothesView final
    : public PresentationLayer::Views::DressUp::Views::Clothes::BaseItemsViewWithHeader<
          PresentationLayer::Views::DressUp::Views::Clothes::Clothes::ClothesRecyclingListView, ClothesItemView,
          Shared::Models::Dressup::Bidirectional::ShortClothesModel>,
      public PresentationLayer::Presenters::DressUp::Clothes::IClothesView
{
public:
    using Base = PresentationLayer::Views::DressUp::Views::Clothes::BaseItemsViewWithHeader<
        PresentationLayer::Views::DressUp::Views::Clothes::Clothes::ClothesRecyclingListView, ClothesItemView,
        Shared::Models::Dressup::Bidirectional::ShortClothesModel>;
    using Models = Base::Models;
    using RelationType = ApplicationLayer::DressUpServices::Filters::RelationType;

    void ShowItems(Models models) override { Base::ShowItems(std::move(models)); }
    void UpdateItem(int id) override { Base::UpdateItem(id); }
    void SetOwnedIndex(int itemsOwnedCount) override { Base::SetOwnedIndex(itemsOwnedCount); }
    void OnFilterUpdate(const std::vector<RelationType>& selectedRelations) override;

    bool FilterByMyItems() const { return _filterByMyItems; }

protected:
    PresentationLayer::Views::DressUp::Views::Clothes::CategoryType InitialCategory() const override;
    void PopulateItemInternal(ClothesItemView& card, int rowIndex) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PresentationLayer::Presenters::DressUp::Clothes::ClothesPresenter> _presenter;
    bool _filterByMyItems = false;
};

} // namespace Drapo::DressUp::Views::Clothes
