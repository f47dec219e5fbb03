#pragma once

#include "Presenters/DressUp/Clothes/ISelectorListViews.h"
#include "Presenters/DressUp/Clothes/SelectorListPresenters.h"
#include "Views/DressUp/Lists/BaseItemsView.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/DressUp/Lists/PresentedListView.h"
#include "Views/DressUp/Lists/SelectorCardView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin
{

namespace Lists = ::Drapo::PresentationLayer::Views::DressUp::Views::Clothes;

// A skin tone's card: its picture, its name and the worn line; never priced nor bought. A tap
// wears the tone. Main thread only.
class SkinToneItem final
    : public ::Drapo::DressUp::Views::Clothes::SelectorCardView<Shared::Models::Dressup::Bidirectional::SkinToneResponse>
{
public:
    void Show(ItemPtr item) override;
    void UpdateView() override;

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::SkinToneResponse& skin) const override;
};

class SkinToneRecyclingListView final : public Lists::BaseRecyclingListView<SkinToneItem>
{
};

// Every skin tone of the catalogue.
class SkinTonesView final
    : public Lists::PresentedListView<
          Lists::BaseItemsView<SkinToneRecyclingListView, SkinToneItem, Shared::Models::Dressup::Bidirectional::SkinToneResponse>,
          Presenters::DressUp::Clothes::ISkinView, Presenters::DressUp::Clothes::SkinPresenter>
{
protected:
    void ShowItemsInternal(const Models&) override {}
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin
