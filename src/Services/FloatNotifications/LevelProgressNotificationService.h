#pragma once

#include "Api/Levels/ILevelProgressionConfig.h"
#include "Api/Progress/IProgressNotificationService.h"
#include "Api/User/IUserProfile.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::FloatNotifications
{

// The closet value's progress card ("LevelNotification"): one fill from `from` towards the next
// player level, stopping at the full bar when the rise crosses it (the card's glow then starts
// the level-up). Main thread only.
class LevelProgressNotificationService final : public IProgressNotificationService
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<UserServices::IUserProfile>,
                                             std::shared_ptr<Levels::ILevelProgressionConfig>>;

    LevelProgressNotificationService(std::shared_ptr<UserServices::IUserProfile> userProfile,
                                     std::shared_ptr<Levels::ILevelProgressionConfig> levelProgressionConfig);

    Platform::Disposable ShowValueCloseNotification(Listener listener) override;
    void ShowProgressNotification(float from, float to, ProgressStyle style) override;

private:
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Levels::ILevelProgressionConfig> _levelProgressionConfig;
    Platform::ListenerList<Listener> _showValueCloseNotification;
};

} // namespace Drapo::ApplicationLayer::FloatNotifications
