#pragma once

#include "Api/Scenes/ICanvasService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Drapo::ApplicationLayer::Scenes
{

// Keeps the last registered challenges canvas by a weak handle: null once it is destroyed.
class CanvasService final : public ICanvasService
{
public:
    using Inject = Platform::DI::Constructor<>;

    Platform::Engine::Canvas* ChallengesCanvas() const override { return _challengesCanvas.Get(); }
    void SetChallengesCanvas(Platform::Engine::Canvas* canvas) override { _challengesCanvas.Reset(canvas); }

private:
    Platform::Engine::Ref<Platform::Engine::Canvas> _challengesCanvas;
};

} // namespace Drapo::ApplicationLayer::Scenes
