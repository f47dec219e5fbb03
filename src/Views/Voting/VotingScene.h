#pragma once

#include "Platform/Engine/SceneManager.h"

namespace Drapo::PresentationLayer::Views::Voting
{

// The voting scene: its one object is the voting screen's canvas, made from its template; the
// scene injects it once it stands.
class VotingScene
{
public:
    static constexpr const char* SceneName = "Voting";

    static Platform::Engine::SceneSetup Setup();
};

} // namespace Drapo::PresentationLayer::Views::Voting
