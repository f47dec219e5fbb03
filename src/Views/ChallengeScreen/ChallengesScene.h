#pragma once

#include "Platform/Engine/SceneManager.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The challenges (home) scene: its objects are the home screen's canvas, made from its template;
// their injection runs the screen's installer.
class ChallengesScene
{
public:
    static constexpr const char* SceneName = "Challenges";

    static Platform::Engine::SceneSetup Setup();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
