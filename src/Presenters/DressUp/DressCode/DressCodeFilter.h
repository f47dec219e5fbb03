#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IStickersService.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
{

// Filters the item list to one dress-code condition: its stickers when it has a sticker part
// (whatever else it has), else its clothes.
inline void ShowConditionItems(const Shared::Models::Rewards::Responses::ChallengeRequirementModel& condition,
                               ::Drapo::DressUpServices::IItems& items,
                               ApplicationLayer::DressUpServices::IStickersService& stickers,
                               ApplicationLayer::UserServices::IDressUpViewService& viewService)
{
    if (!condition.StickerFilter.IsNull() && condition.StickerFilter->DoesExist())
    {
        stickers.Fetch(condition.StickerFilter.Get());
        viewService.ChangeToStickersDressCode();
        return;
    }
    items.Fetch(condition.Filter.Get());
    viewService.ChangeToClothesDressCode();
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
