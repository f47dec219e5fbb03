#include "Services/User/DressViewService.h"

#include "Services/DressUp/Look.h"

namespace Drapo::ApplicationLayer::UserServices
{

DressViewService::DressViewService(std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
    : _dressCodeService(std::move(dressCodeService))
    , _dressUpService(std::move(dressUpService))
{
}

void DressViewService::ChangeCategory(int clothesType)
{
    SetCategory(clothesType);
    ChangeViewType(ViewType::DressUp);
}

void DressViewService::ChangeViewType(ViewType viewType)
{
    RaiseViewType(viewType);
    // Asked after the raise, so a listener that changed the look meanwhile is taken into account.
    if (viewType == ViewType::CategorySelect && DressCodeIncomplete())
        RaiseViewType(ViewType::DressCode);
}

void DressViewService::ChangeToClothesDressCode()
{
    ChangeCategory(DressCodeCategory);
}

void DressViewService::ChangeToStickersDressCode()
{
    SetCategory(DressCodeCategory);
    ChangeViewType(ViewType::Sticker);
}

void DressViewService::ChangeToStickers()
{
    SetCategory(StickersCategory);
    ChangeViewType(ViewType::Sticker);
}

void DressViewService::ChangeToTattooCollections()
{
    SetCategory(TattooCollectionsCategory);
    ChangeViewType(ViewType::TattooCollections);
}

void DressViewService::SetCategory(int category)
{
    _categoryType = category;
    _activeCategory.OnNext(category);
}

void DressViewService::RaiseViewType(ViewType viewType)
{
    _viewType = viewType;
    _viewTypeChanged.OnNext(viewType);
}

bool DressViewService::DressCodeIncomplete() const
{
    // Before any look is prepared there is nothing to dress for: an empty look is checked, as a
    // fresh screen would show it.
    const auto look = _dressUpService->CurrentLook();
    if (!look)
        return !_dressCodeService->IsDresscodeComplete(Network::Data::Look{});
    return !_dressCodeService->IsDresscodeComplete(*look);
}

} // namespace Drapo::ApplicationLayer::UserServices
