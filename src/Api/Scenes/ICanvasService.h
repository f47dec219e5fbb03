#pragma once

namespace Platform::Engine
{
class Canvas;
} // namespace Platform::Engine

namespace Drapo::ApplicationLayer::Scenes
{

// The challenges (home) screen's canvas, registered by its scene's installer each time it loads
// (the last one registered is kept); null before. Main thread only.
class ICanvasService
{
public:
    virtual ~ICanvasService() = default;

    virtual Platform::Engine::Canvas* ChallengesCanvas() const = 0;
    virtual void SetChallengesCanvas(Platform::Engine::Canvas* canvas) = 0;
};

} // namespace Drapo::ApplicationLayer::Scenes
