#pragma once

#include "Api/Progress/ProgressNotificationModel.h"
#include "Platform/Core/Disposable.h"

#include <functional>

namespace Drapo::ApplicationLayer::FloatNotifications
{

// Turns a change of a progress value from `from` to `to` into a float progress card
// (`ShowValueCloseNotification`, raised synchronously and only while someone listens): the
// closet-value binding ("LevelNotification") measures towards the next player level, the
// season-pass binding ("StarsNotification") towards the next season level. Each binding sets its
// own style; the style argument is not read. Main thread only.
class IProgressNotificationService
{
public:
    static constexpr const char* LevelNotificationId = "LevelNotification";
    static constexpr const char* StarsNotificationId = "StarsNotification";

    using Listener = std::function<void(const ProgressNotificationModel&)>;

    virtual ~IProgressNotificationService() = default;

    [[nodiscard]] virtual Platform::Disposable ShowValueCloseNotification(Listener listener) = 0;
    virtual void ShowProgressNotification(float from, float to, ProgressStyle style) = 0;
};

} // namespace Drapo::ApplicationLayer::FloatNotifications
