/*
 * Splits a look's clothes into worn and unworn by asking the clothes service, sums their prices,
 * and derives the two bonuses from that.
 */
#include "Services/DressUp/BonusService.h"

#include "Services/DressUp/Look.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::DressUpServices
{

BonusService::BonusService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService)
    : _userClothesService(std::move(userClothesService))
{
}

std::vector<Bonus> BonusService::GetBonusesFor(const Network::Data::Look& look) const
{
    std::vector<ClothesPurchaseInfo> clothes;
    for (const auto& item : look.Items())
        clothes.push_back({_userClothesService->ItemDirty(*item), static_cast<float>(item->Price)});

    const double seasonBonus = clothes.empty() ? 0.0 : SeasonMaxBonus;

    float worn = 0;
    float unworn = 0;
    for (const auto& info : clothes)
        (info.IsWorn ? worn : unworn) += info.Price;
    // Stays zero when the worn sum is higher. With 500 unworn and 200 worn the difference is 300,
    // so the bonus is 300 / 600 * 0.6 = 0.3; from a difference of 600 on, min holds it at
    // UnwornMod2.
    double unwornBonus = 0;
    if (worn <= unworn)
    {
        const float difference = unworn - worn;
        unwornBonus = std::min(UnwornMod2, static_cast<double>(difference) / UnwornMod1 * UnwornMod2);
    }

    return {Bonus("Season Bonus", seasonBonus, SeasonMaxBonus), Bonus("Unworn bonus", unwornBonus, UnwornMod2)};
}

} // namespace Drapo::ApplicationLayer::DressUpServices
