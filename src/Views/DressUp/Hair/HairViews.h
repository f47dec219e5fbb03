#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Presenters/DressUp/Clothes/ISelectorListViews.h"
#include "Presenters/DressUp/Clothes/SelectorListPresenters.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/DressUp/Lists/PresentedListView.h"
#include "Views/DressUp/Lists/SelectorCardView.h"

namespace Drapo::DressUp::Views::Clothes::Hair
{

// A hair style's card: the icon of its default colour (none when no colour of the style is the
// default one), its name, and its lock: below the style's level (outside the tutorial) it is
// dimmed with the level on its button, and a tap shows the unlock hint instead of opening the
// colours. Main thread only.
class HairGroupItem final : public SelectorCardView<Shared::Models::Dressup::Bidirectional::HairGroupModel>,
                            public ::Drapo::ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod = Platform::DI::Method<&HairGroupItem::Construct, BaseCardView<Shared::Models::Dressup::Bidirectional::HairGroupModel>>;

    bool Locked() const;
    void Show(ItemPtr item) override;
    void UpdateView() override;
    void OnItemClick() override;
    // Given back to a pool, it drops its tap handler.
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    // A style tap never waits for the model.
    bool CheckItemWorn(const Network::Data::Look&, const Shared::Models::Dressup::Bidirectional::HairGroupModel&) const override
    {
        return true;
    }

private:
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

// A hair colour's card: its icon, the catalogue colour's name, the worn line, and while not owned
// its price (the sale price while a hair sale runs, with the countdown while not worn). A tap
// wears the colour and spins until the model shows it. Redrawn when a sale starts or ends.
class HairColorItem final : public SelectorCardView<Shared::Models::Dressup::Bidirectional::HairModel>,
                            public ::Drapo::ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> userHairService);
    using InjectMethod = Platform::DI::Method<&HairColorItem::Construct, BaseCardView<Shared::Models::Dressup::Bidirectional::HairModel>>;

    std::optional<SaleType> AssociatedSaleType() const override { return SaleType::Hairs; }
    void Show(ItemPtr item) override;
    void UpdateView() override;
    // Given back to a pool, it drops its tap handler.
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::HairModel& hair) const override;
    void Awake() override;

private:
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> _userHairService;
};

class HairGroupRecyclingListView final : public PresentationLayer::Views::DressUp::Views::Clothes::BaseRecyclingListView<HairGroupItem>
{
};

class HairColorRecyclingListView final : public PresentationLayer::Views::DressUp::Views::Clothes::BaseRecyclingListView<HairColorItem>
{
};

// The hair styles' list, owned first under the owned / shop header; a level-up re-checks every
// card's lock.
class HairGroupView final
    : public PresentationLayer::Views::DressUp::Views::Clothes::PresentedListView<
          PresentationLayer::Views::DressUp::Views::Clothes::BaseItemsViewWithHeader<
              HairGroupRecyclingListView, HairGroupItem, Shared::Models::Dressup::Bidirectional::HairGroupModel>,
          PresentationLayer::Presenters::DressUp::Clothes::IHairGroupBlockView,
          PresentationLayer::Presenters::DressUp::Clothes::HairGroupBlockPresenter>
{
public:
    void SetOwnedIndex(int itemsOwnedCount) override { BaseItemsViewWithHeader::SetOwnedIndex(itemsOwnedCount); }
    void UpdateAll() override;

protected:
    PresentationLayer::Views::DressUp::Views::Clothes::CategoryType InitialCategory() const override
    {
        return PresentationLayer::Views::DressUp::Views::Clothes::CategoryType::Owned;
    }
};

// The colours of the style last tapped.
class HairColorsView final
    : public PresentationLayer::Views::DressUp::Views::Clothes::PresentedListView<
          PresentationLayer::Views::DressUp::Views::Clothes::BaseItemsView<HairColorRecyclingListView, HairColorItem,
                                                                          Shared::Models::Dressup::Bidirectional::HairModel>,
          PresentationLayer::Presenters::DressUp::Clothes::IHairColorView, PresentationLayer::Presenters::DressUp::Clothes::HairColorPresenter>
{
protected:
    void ShowItemsInternal(const Models&) override {}
};

} // namespace Drapo::DressUp::Views::Clothes::Hair
