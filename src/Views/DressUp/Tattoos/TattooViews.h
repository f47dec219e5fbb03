#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserTattoosService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Tattoos/ITattooViews.h"
#include "Presenters/DressUp/Tattoos/TattooPresenters.h"
#include "Views/DressUp/Lists/BaseItemsView.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/DressUp/Lists/IShowOnWearingView.h"
#include "Views/DressUp/Lists/PresentedListView.h"
#include "Views/DressUp/Lists/SelectorCardView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
{

namespace Lists = ::Drapo::PresentationLayer::Views::DressUp::Views::Clothes;

// A tattoo collection's card: its icon and name, and its lock: above the player's level it is
// dimmed with the level on its button and a tap shows the unlock hint; otherwise a tap opens the
// collection's tattoos (never waiting for the model). Main thread only; a pooled card given back
// drops its tap handler.
class TattooCollectionItem final
    : public ::Drapo::DressUp::Views::Clothes::SelectorCardView<Shared::Models::Dressup::Bidirectional::TattooCollectionModel>,
      public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&TattooCollectionItem::Construct,
                                              ::Drapo::DressUp::Views::Clothes::BaseCardView<Shared::Models::Dressup::Bidirectional::TattooCollectionModel>>;

    int Id() const { return model ? model->Id : 0; }
    bool Locked() const;
    void Show(ItemPtr item) override;
    void UpdateView() override;
    void OnItemClick() override;
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    bool CheckItemWorn(const Network::Data::Look&, const Shared::Models::Dressup::Bidirectional::TattooCollectionModel&) const override
    {
        return true;
    }

private:
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

// A tattoo's card: its collection's and its own name, its price (sale-aware) while neither owned
// nor locked, the worn line, and its collection's lock (a tap then shows the unlock hint, also on
// a worn tattoo). A tap puts the tattoo on or takes it off. It also stands in the wearing list,
// taken from the pool: given back, it drops its tap handler. Main thread only.
class TattooItem final : public ::Drapo::DressUp::Views::Clothes::SelectorCardView<Shared::Models::Dressup::Bidirectional::TattooModel>,
                         public ::Drapo::DressUp::Views::Clothes::Wearing::IShowOnWearingView,
                         public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoos,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod =
        Platform::DI::Method<&TattooItem::Construct, ::Drapo::DressUp::Views::Clothes::BaseCardView<Shared::Models::Dressup::Bidirectional::TattooModel>>;

    std::optional<SaleType> AssociatedSaleType() const override { return SaleType::Tattoos; }
    int Id() const override { return model ? model->Id : 0; }
    // The collection that holds the tattoo; none for a tattoo of no collection.
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooCollectionModel> Collection() const;
    bool Locked() const;
    void Show(ItemPtr item) override;
    void UpdateView() override;
    void OnItemClick() override;
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo) const override;
    void Awake() override;

private:
    int UnlockLevel() const;

    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> _userTattoos;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

class TattooCollectionRecyclingListView final : public Lists::BaseRecyclingListView<TattooCollectionItem>
{
};

class TattooRecyclingListView final : public Lists::BaseRecyclingListView<TattooItem>
{
};

// The tattoo collections, without a header; listed again whenever the list is enabled again.
class TattooCollectionsView final
    : public Lists::PresentedListView<
          Lists::BaseItemsView<TattooCollectionRecyclingListView, TattooCollectionItem, Shared::Models::Dressup::Bidirectional::TattooCollectionModel>,
          Presenters::DressUp::Tattoos::ITattooCollectionsView, Presenters::DressUp::Tattoos::TattooCollectionsPresenter>
{
public:
    void UpdateAll() override { UpdateAllItems(); }

protected:
    void ShowItemsInternal(const Models&) override {}
    void OnEnable() override;
};

// The tattoos, owned first under the owned / shop header; the list follows the filter while
// enabled.
class TattoosView final
    : public Lists::PresentedListView<Lists::BaseItemsViewWithHeader<TattooRecyclingListView, TattooItem, Shared::Models::Dressup::Bidirectional::TattooModel>,
                                      Presenters::DressUp::Tattoos::ITattoosView, Presenters::DressUp::Tattoos::TattoosPresenter>
{
public:
    void SetOwnedIndex(int itemsOwnedCount) override { BaseItemsViewWithHeader::SetOwnedIndex(itemsOwnedCount); }
    void UpdateAll() override { UpdateAllItems(); }

protected:
    Lists::CategoryType InitialCategory() const override { return Lists::CategoryType::Owned; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
