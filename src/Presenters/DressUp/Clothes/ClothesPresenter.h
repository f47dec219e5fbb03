#pragma once

#include "Api/DressUp/Filters/IFiltersService.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Clothes/BaseItemsPresenter.h"
#include "Presenters/DressUp/Clothes/IClothesView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The clothes list of the open category: every list the clothes source publishes, less the
// hidden items the player does not own, with the first shop row (0 while "my items" is selected,
// else the owned count); the filter panel's results narrow it while the list is enabled (a
// change made while it is disabled waits for the next one).
class ClothesPresenter final : public BaseItemsPresenter<IClothesView>
{
public:
    using Inject = Platform::DI::Constructor<IClothesView*, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItems>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>>;

    ClothesPresenter(IClothesView* view, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                     std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                     std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothes,
                     std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                     std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters);

    void OnStart() override;
    void OnDestroy() override;
    void OnEnable();
    void OnDisable();

    void OnFiltersChanged();

private:
    void OnItems(const ApplicationLayer::DressUpServices::ItemList<Clothes>& items);

    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothes;
    std::shared_ptr<::Drapo::DressUpServices::IItems> _items;
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> _filters;
    Platform::Disposable _filterHandler;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
