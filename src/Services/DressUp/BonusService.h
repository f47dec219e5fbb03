#pragma once

#include "Api/DressUp/IBonusService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The season bonus (any look with clothes earns it in full) and the unworn bonus, which grows
// with how much the look's clean clothes are worth above its worn (dirty) ones. The sums are
// kept in single precision and the share computed in double from their difference, so the
// values shown are exactly these doubles. Keeps nothing between calls.
class BonusService final : public IBonusService
{
public:
    using Interfaces = Platform::DI::Interfaces<IBonusService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>>;

    static constexpr double UnwornMod1 = 600.0;
    // 0.6f and 0.4f widened to double.
    static constexpr double UnwornMod2 = 0.6000000238418579;
    static constexpr double SeasonMaxBonus = 0.4000000059604645;

    explicit BonusService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService);

    std::vector<Bonus> GetBonusesFor(const Network::Data::Look& look) const override;

private:
    struct ClothesPurchaseInfo
    {
        bool IsWorn = false;
        float Price = 0;
    };

    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
