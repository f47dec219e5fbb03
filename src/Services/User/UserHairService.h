#pragma once

#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserProfile.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Hair groups are owned when a free challenge is selected, from the level that unlocks them, or
// when recorded; hair colours when a free challenge is selected or when recorded. Nothing is
// recorded while a free challenge is selected, nor twice: the first record of an id stays.
class UserHairService final : public IUserHairService
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserHairService>;
    using Inject =
        Platform::DI::Constructor<std::shared_ptr<ISelectedChallengeService>, std::shared_ptr<IUserProfile>>;

    UserHairService(std::shared_ptr<ISelectedChallengeService> selectedChallengeService,
                    std::shared_ptr<IUserProfile> userProfile);

    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::HairGroupModel& item) const override;
    void
    SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel> item) override;
    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::HairModel& item) const override;
    void SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> item) override;
    void Reset() override;

private:
    bool FreeChallengeSelected() const;

    std::map<int, std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel>> _ownedGroups;
    std::map<int, std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel>> _ownedHairs;
    std::shared_ptr<ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<IUserProfile> _userProfile;
};

} // namespace Drapo::ApplicationLayer::UserServices
