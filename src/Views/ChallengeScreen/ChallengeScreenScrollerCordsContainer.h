#pragma once

#include "Platform/Engine/Vector2.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The two local positions of the home screen's scroller: without and with the flash-sale banner
// at the top of the screen. One for the whole run.
class ChallengeScreenScrollerCordsContainer
{
public:
    Platform::Engine::Vector2 CommonChallengeScrollerPosition{0.0f, 0.0f};
    Platform::Engine::Vector2 SaleChallengeScrollerPosition{0.0f, -236.0f};
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
