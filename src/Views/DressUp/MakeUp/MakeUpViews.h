#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Presenters/DressUp/Clothes/ISelectorListViews.h"
#include "Presenters/DressUp/Clothes/SelectorListPresenters.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/DressUp/Lists/PresentedListView.h"
#include "Views/DressUp/Lists/SelectorCardView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp
{

namespace Lists = ::Drapo::PresentationLayer::Views::DressUp::Views::Clothes;

// A make-up's card: its icon and name, the worn line, and its lock: above the player's level
// (the tutorial does not lift it) it is dimmed with the level on its button, shows no price, and a
// tap shows the unlock hint and changes nothing. Otherwise the price while not owned (make-up is
// never on sale); a tap wears it and spins until the model shows it. Main thread only.
class MakeUpItem final : public ::Drapo::DressUp::Views::Clothes::SelectorCardView<Shared::Models::Dressup::Bidirectional::MakeupModel>,
                         public ::Drapo::ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> userMakeUpService,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod =
        Platform::DI::Method<&MakeUpItem::Construct, ::Drapo::DressUp::Views::Clothes::BaseCardView<Shared::Models::Dressup::Bidirectional::MakeupModel>>;

    bool Locked() const;
    void Show(ItemPtr item) override;
    void UpdateView() override;
    void OnItemClick() override;
    // Given back to a pool, it drops its tap handler.
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::MakeupModel& makeUp) const override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> _userMakeUpService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

class MakeUpRecyclingListView final : public Lists::BaseRecyclingListView<MakeUpItem>
{
};

// The make-ups, owned first under the owned / shop header.
class MakeUpBlockView final
    : public Lists::PresentedListView<Lists::BaseItemsViewWithHeader<MakeUpRecyclingListView, MakeUpItem,
                                                                          Shared::Models::Dressup::Bidirectional::MakeupModel>,
                                        Presenters::DressUp::Clothes::IMakeUpBlockView, Presenters::DressUp::Clothes::MakeUpBlockPresenter>
{
public:
    void SetOwnedIndex(int itemsOwnedCount) override { BaseItemsViewWithHeader::SetOwnedIndex(itemsOwnedCount); }

protected:
    Lists::CategoryType InitialCategory() const override { return Lists::CategoryType::Owned; }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp
