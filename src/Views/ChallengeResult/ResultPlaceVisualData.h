#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

#include <map>
#include <optional>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// The look of one place of the ranking: the colour of its number, laurels and crown, and their
// sprites.
struct ResultPlaceStyle
{
    Platform::Engine::Color color;
    std::optional<Platform::Engine::Sprite> laurel;
    std::optional<Platform::Engine::Sprite> crown;
};

// The place styles by place number (as shown, 1 the first), with the default under key 0.
class ResultPlaceVisualData
{
public:
    std::map<int, ResultPlaceStyle> styles;

    // The place's own style, else the one under key 0, else a plain white style.
    ResultPlaceStyle GetStyle(int place) const
    {
        if (const auto found = styles.find(place); found != styles.end())
            return found->second;
        if (const auto fallback = styles.find(0); fallback != styles.end())
            return fallback->second;
        return ResultPlaceStyle{Platform::Engine::Color::White(), std::nullopt, std::nullopt};
    }
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
