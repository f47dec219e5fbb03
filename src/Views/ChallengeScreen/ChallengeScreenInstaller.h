#pragma once

#include "Api/ChallengeScreen/IScrollService.h"
#include "Api/Scenes/ICanvasService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/ChallengeScreen/ScrollerView.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The challenges scene's installer, run when the scene's objects are injected (before they wake):
// it hands the scene's scroller to the scroll service and its canvas to the canvas service, and,
// when the scene places no flash-sale announcement, makes one under the canvas from its template
// (without a template it makes none and says so once).
class ChallengeScreenInstaller final : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "ChallengeScreenInstaller";

    Platform::Engine::Ref<Platform::Engine::Canvas> canvas;
    Platform::Engine::Ref<PresentationLayer::Views::ChallengeScreen::ScrollerView> challengeScrollerView;
    // Empty until the flash-sale announcement is built.
    Platform::Engine::Template flashSaleAnnouncementTemplate;
    // An announcement placed in the scene, or none.
    Platform::Engine::Ref<Platform::Engine::GameObject> flashSaleAnnouncement;

    void Construct(std::shared_ptr<::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScrollService> scrollService,
                   std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                   Platform::DI::DiContainer& container, std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ChallengeScreenInstaller::Construct>;
};

} // namespace Drapo::Challenges::Cards
