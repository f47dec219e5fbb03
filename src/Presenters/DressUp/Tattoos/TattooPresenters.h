#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/Filters/IFiltersService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/ITattooService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserTattoosService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Clothes/BaseCardPresenter.h"
#include "Presenters/DressUp/Stickers/ISelectorItemView.h"
#include "Presenters/DressUp/Tattoos/ITattooViews.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
{

// The catalogue's tattoo collections by unlock level (a challenge whose environment lists
// tattoos: only the collections holding them). Listed when started and whenever the list is
// enabled again; a catalogue without collections keeps what the list shows. A level-up re-checks
// every card's lock; a tap on an (unlocked) collection opens the tattoo list with its tattoos.
class TattooCollectionsPresenter final
    : public Clothes::BaseCardPresenter<ITattooCollectionsView, Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
{
public:
    using Collection = Shared::Models::Dressup::Bidirectional::TattooCollectionModel;
    using Inject = Platform::DI::Constructor<ITattooCollectionsView*, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService>>;

    TattooCollectionsPresenter(ITattooCollectionsView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                               std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                               std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                               std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters,
                               std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> environment);

    void OnStart() override;
    void OnDestroy() override {}
    void OnItemClick(std::shared_ptr<const Collection> collection) override;
    void OnEnable();

private:
    void UpdateTattooCollections();

    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> _filters;
    std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> _environment;
};

// The tattoos of the tattoo service's last list, in its order: a hidden one only when owned. The
// list follows the filter while enabled (a tattoo filter result lists the tattoos found, any other
// result every tattoo); one tattoo's change redraws its card, a level-up every card. A tap puts
// the tattoo on (in place of the one at its location) or takes it off.
class TattoosPresenter final : public Clothes::BaseCardPresenter<ITattoosView, Shared::Models::Dressup::Bidirectional::TattooModel>
{
public:
    using Tattoo = Shared::Models::Dressup::Bidirectional::TattooModel;
    using Inject = Platform::DI::Constructor<ITattoosView*, std::shared_ptr<::Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>>;

    TattoosPresenter(ITattoosView* view, std::shared_ptr<::Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService> tattoos,
                     std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                     std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoos,
                     std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                     std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                     std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters);

    void OnStart() override;
    void OnDestroy() override;
    void OnItemClick(std::shared_ptr<const Tattoo> tattoo) override;
    void OnEnable();
    void OnDisable();

private:
    void ApplyFilter();
    void Subscribe();

    std::shared_ptr<::Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService> _tattoos;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> _userTattoos;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> _filters;
    Platform::Disposable _disposable;
};

// The bar's tattoo entry: offered only when the catalogue has collections (from the lowest
// collection's unlock level; 0 = not offered, the entry hidden), locked below that level and
// unlocked by a level-up in place. A tap opens the collections.
class TattooSelectorPresenter final : public ::Framework::Core::Presenters::BasePresenter<Stickers::ISelectorItemView>
{
public:
    using Inject = Platform::DI::Constructor<Stickers::ISelectorItemView*, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>>;

    TattooSelectorPresenter(Stickers::ISelectorItemView* view, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                            std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                            std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache);

    // The lowest unlock level of the catalogue's collections; 0 without any.
    int UnlocksAtLevel() const { return GetUnlockLevel(); }
    int GetUnlockLevel() const;

    void OnStart() override;
    void OnDestroy() override {}
    void OnSelected();

private:
    void SetState(int level);

    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
