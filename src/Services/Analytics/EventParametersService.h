/*
 * Declares the service behind IEventParametersService, wired by the container through its Inject
 * list.
 */
#pragma once

#include "Api/Analytics/IEventParametersService.h"
#include "Api/User/ISessionService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics
{

// The tutorial events' basic parameters, read from the player's data at every call.
class EventParametersService final : public Api::Analytics::IEventParametersService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Analytics::IEventParametersService>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Wallet::IWallet>, std::shared_ptr<UserServices::IUserProfile>,
        std::shared_ptr<UserServices::ISessionService>, std::shared_ptr<UserServices::IUserData>>;

    // The arguments repeat the types and order of the Inject list above; a change to one needs the
    // same change in the other.
    EventParametersService(std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                           std::shared_ptr<UserServices::IUserProfile> userProfile,
                           std::shared_ptr<UserServices::ISessionService> sessionService,
                           std::shared_ptr<UserServices::IUserData> userData);

    // Returned by value, so a caller can add its event's own keys without touching the map of
    // another event.
    Api::Analytics::AnalyticsParameters GetBasicParameters() override;

private:
    // GetBasicParameters dereferences all four pointers, this one and those below, without a null
    // test, so each must be set at construction.
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<UserServices::ISessionService> _sessionService;
    std::shared_ptr<UserServices::IUserData> _userData;
};

} // namespace Drapo::ApplicationLayer::Analytics
