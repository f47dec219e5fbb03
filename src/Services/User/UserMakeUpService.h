/*
 * Declares an in-memory store in which the presence of an id is the whole test of ownership.
 */
#pragma once

#include "Api/User/IUserMakeUpService.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Make-ups are owned when recorded; the first record of an id stays.
class UserMakeUpService final : public IUserMakeUpService
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserMakeUpService>;

    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::MakeupModel& item) const override;
    // Null is ignored. A recorded model is shared, not copied, and stays alive at least until
    // Reset.
    void SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel> item) override;
    void Reset() override;

private:
    std::map<int, std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel>>
        _userOwnItemsIds;
};

} // namespace Drapo::ApplicationLayer::UserServices
