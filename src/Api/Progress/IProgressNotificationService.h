#pragma once

namespace Drapo::ApplicationLayer::FloatNotification
{

// Which progress a float notification shows.
enum class ProgressStyle
{
    ClosetValue = 0,
    StarsValue = 1,
};

// Raises a float progress notification for a change from `from` to `to`: the closet-value
// binding ("LevelNotification") measures towards the next player level, the season-pass binding
// ("StarsNotification") towards the next season level. Main thread only.
class IProgressNotificationService
{
public:
    static constexpr const char* LevelNotificationId = "LevelNotification";
    static constexpr const char* StarsNotificationId = "StarsNotification";

    virtual ~IProgressNotificationService() = default;

    virtual void ShowProgressNotification(float from, float to, ProgressStyle style) = 0;
};

} // namespace Drapo::ApplicationLayer::FloatNotification
