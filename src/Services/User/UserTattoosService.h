#pragma once

#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/IUserTattoosService.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Tattoos are owned when a free challenge is selected or when recorded; a record replaces the
// one of the same id, also while a free challenge is selected.
class UserTattoosService final : public IUserTattoosService
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserTattoosService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ISelectedChallengeService>>;

    explicit UserTattoosService(std::shared_ptr<ISelectedChallengeService> selectedChallengeService);

    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::TattooModel& item) const override;
    void SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel> item) override;
    void Reset() override;

private:
    // The tattoos by id (the name is the one the stickers' map has too).
    std::map<int, std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel>>
        _ownedStickersById;
    std::shared_ptr<ISelectedChallengeService> _selectedChallengeService;
};

} // namespace Drapo::ApplicationLayer::UserServices
