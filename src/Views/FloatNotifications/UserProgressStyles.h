#pragma once

#include "Api/Progress/ProgressNotificationModel.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

#include <map>
#include <optional>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

// The look of a progress card of one style: its icon and the colour of its coloured parts.
struct TopNotificationStyle
{
    std::optional<Platform::Engine::Sprite> Icon;
    Platform::Engine::Color Color = Platform::Engine::Color::White();
};

// The progress cards' looks by style (template data).
struct UserProgressStyles
{
    std::map<ApplicationLayer::FloatNotifications::ProgressStyle, TopNotificationStyle> Styles;

    // The look of `style`; null when the template sets none.
    const TopNotificationStyle* Find(ApplicationLayer::FloatNotifications::ProgressStyle style) const
    {
        auto found = Styles.find(style);
        return found == Styles.end() ? nullptr : &found->second;
    }
};

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
