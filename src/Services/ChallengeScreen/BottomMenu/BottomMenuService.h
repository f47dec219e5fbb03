#pragma once

#include "Api/Navigation/IBottomMenuService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
{

// The consumer of "bottomMenu" and the store of the buttons' badges. A new model resets the badge
// of every listed button to off (without an event; the menu shows it at its next start or badge
// change); badges of buttons no longer listed stay. Main thread only.
class BottomMenuService final : public IBottomMenuService, public Api::RemoteConfig::IRemoteConfig<BottomMenuModel>
{
public:
    static constexpr const char* Key = "bottomMenu";

    using Interfaces = Platform::DI::Interfaces<IBottomMenuService, Api::RemoteConfig::IRemoteConfig<BottomMenuModel>>;

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const BottomMenuModel& model) override;

    const std::optional<BottomMenuModel>& Model() const override { return _model; }
    const std::map<Api::Navigation::NavigationState, NotificationModel>& SavedNotifications() const override
    {
        return _savedNotifications;
    }
    void SetNotification(NotificationModel model) override;
    Platform::Rx::Observable<Platform::Unit> NotificationChanged() const override
    {
        return _notificationChanged.AsObservable();
    }

private:
    std::optional<BottomMenuModel> _model;
    Platform::Rx::Subject<Platform::Unit> _notificationChanged;
    std::map<Api::Navigation::NavigationState, NotificationModel> _savedNotifications;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
