#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Clothes/IClothesItemView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The player's side of a clothes card: before each redraw it tells the card whether the item is
// owned, dirty and worn in the edited look, and which brand it has.
class ClothesItemPresenter final : public ::Framework::Core::Presenters::BasePresenter<IClothesItemView>
{
public:
    using Inject = Platform::DI::Constructor<IClothesItemView*, std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>>;

    ClothesItemPresenter(IClothesItemView* view, std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothes,
                         std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                         std::shared_ptr<ApplicationLayer::Cache::ICacheService> infoCache);

    void OnStart() override;
    void OnDestroy() override {}

    void UpdateView(const IClothesItemView::Clothes& model);

private:
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothes;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _infoCache;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
