#pragma once

#include <optional>

namespace Drapo::ApplicationLayer::FloatNotifications
{

// Which progress a float progress card shows.
enum class ProgressStyle
{
    ClosetValue = 0,
    StarsValue = 1,
};

// One fill of a progress card's bar within one level: from `From` to `To` on a bar that is empty
// at `ProgressStart` and full at `ProgressEnd` (the next level's threshold), the card showing
// `NextLevel`.
struct LevelUpdateModel
{
    float From = 0.0f;
    float To = 0.0f;
    float ProgressStart = 0.0f;
    float ProgressEnd = 0.0f;
    float NextLevel = 0.0f;

    bool operator==(const LevelUpdateModel&) const = default;
};

// What one progress card shows: a first fill, and a second one within a later level.
struct ProgressNotificationModel
{
    LevelUpdateModel FirstUpdate;
    std::optional<LevelUpdateModel> LastUpdate;
    ProgressStyle Style = ProgressStyle::ClosetValue;

    bool operator==(const ProgressNotificationModel&) const = default;
};

} // namespace Drapo::ApplicationLayer::FloatNotifications
