/*
 * Turns the profile's id into text, keeps it and raises it to the handlers attached at that
 * moment; one attached later gets it at the next SetAppsFlyerCustomerUserId.
 */
#include "Services/UserServices/AppsFlyerAnalyticBridge.h"

namespace Drapo::ApplicationLayer::UserServices
{

AppsFlyerAnalyticBridge::AppsFlyerAnalyticBridge(std::shared_ptr<IUserData> userData)
    : _userData(std::move(userData))
{
}

void AppsFlyerAnalyticBridge::SetAppsFlyerCustomerUserId()
{
    auto profile = _userData->Profile();
    if (!profile)
        return;
    _profileId = std::to_string(profile->ProfileId());
    if (_profileIdReceived.Empty())
        return;
    // A copy, so that a handler that sets the id again does not change the text the remaining
    // handlers get.
    const std::string profileId = *_profileId;
    _profileIdReceived.Raise([&profileId](const ProfileIdHandler& handler) { handler(profileId); });
}

Platform::Disposable AppsFlyerAnalyticBridge::ProfileIdReceived(ProfileIdHandler handler)
{
    return _profileIdReceived.Add(std::move(handler));
}

} // namespace Drapo::ApplicationLayer::UserServices
