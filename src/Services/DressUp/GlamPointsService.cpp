/*
 * Adds up the prices in a look and rates the sum against the required glam. `Measure` splits the
 * total into clean and dirty; `CalculateGlamProgress` stores the derived results for the getters,
 * while `RequirementsFulfilledForLook` only answers for its own target.
 */
#include "Services/DressUp/GlamPointsService.h"

#include "Services/DressUp/Look.h"

#include <algorithm>
#include <limits>

namespace Drapo::ApplicationLayer::DressUpServices
{

GlamPointsService::GlamPointsService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> clothesService)
    : _clothesService(std::move(clothesService))
{
}

GlamPointsService::Sums GlamPointsService::Measure(const Network::Data::Look& look) const
{
    Sums sums;
    // A dirty garment adds nothing to the glam sum; stickers have no dirty state and count in
    // full.
    for (const auto& item : look.Items())
        (_clothesService->ItemDirty(*item) ? sums.Dirty : sums.Glam) += item->Price;
    for (const auto& sticker : look.Stickers())
        sums.Glam += sticker->Price;
    return sums;
}

bool GlamPointsService::RequirementsFulfilledForLook(const Network::Data::Look& look, int targetPoints) const
{
    return Measure(look).Glam >= targetPoints;
}

float GlamPointsService::CalculateGlamProgress(const Network::Data::Look& look)
{
    // Without a positive requirement the look passes outright, which also keeps zero out of the
    // division below.
    if (_glamRequirement < 1)
    {
        _glamDeficiency = 0;
        _renewable = false;
        _requirementsFulfilled = true;
        return 1.0f;
    }
    const Sums sums = Measure(look);
    _glamAmount = sums.Glam;
    _dirtyAmount = sums.Dirty;
    _requirementsFulfilled = _glamAmount >= _glamRequirement;
    // Requirement 100 with glam 70 leaves 30; with glam 130 the difference of -30 becomes 0.
    // Clamping in 64 bits comes before the narrowing to int.
    _glamDeficiency = static_cast<int>(std::clamp<int64_t>(_glamRequirement - _glamAmount, 0, std::numeric_limits<int>::max()));
    // Tells whether the look would pass if its dirty garments counted: glam 70 and dirty 40 reach
    // 110 of 100.
    _renewable = _glamAmount + _dirtyAmount >= _glamRequirement;
    const float progress = static_cast<float>(_glamAmount) / static_cast<float>(_glamRequirement);
    return std::clamp(progress, 0.0f, 1.0f);
}

} // namespace Drapo::ApplicationLayer::DressUpServices
