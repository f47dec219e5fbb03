#pragma once

#include "Api/Analytics/IAppsFlyerAnalyticBridge.h"
#include "Api/User/IUserData.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::UserServices
{

// Hands the loaded profile's id to the attribution service (a background step of the boot asks
// it to). Before a profile is loaded there is no id: nothing is raised. Main thread only.
class AppsFlyerAnalyticBridge final : public Api::Analytics::IAppsFlyerAnalyticBridge
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<IUserData>>;

    explicit AppsFlyerAnalyticBridge(std::shared_ptr<IUserData> userData);

    void SetAppsFlyerCustomerUserId() override;
    Platform::Disposable ProfileIdReceived(ProfileIdHandler handler) override;

    // The last id handed on, if any.
    const std::optional<std::string>& ProfileId() const { return _profileId; }

private:
    Platform::ListenerList<ProfileIdHandler> _profileIdReceived;
    std::shared_ptr<IUserData> _userData;
    std::optional<std::string> _profileId;
};

} // namespace Drapo::ApplicationLayer::UserServices
