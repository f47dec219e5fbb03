/*
 * Settles in one injected call what the challenges scene shares: the scroller goes to its service
 * first, then the announcement is made if it is needed and possible, and the canvas is passed on
 * last.
 */
#include "Views/ChallengeScreen/ChallengeScreenInstaller.h"

#include "Platform/Engine/Instantiator.h"

namespace Drapo::Challenges::Cards
{

void ChallengeScreenInstaller::Construct(
    std::shared_ptr<::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScrollService> scrollService,
    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService, Platform::DI::DiContainer& container,
    std::shared_ptr<Platform::ILogger> logger)
{
    scrollService->SetChallengeScroller(challengeScrollerView.Get());
    // Storing the new object in this reference keeps a second call from building another. With no
    // canvas set, the parent is null and the object is made without one.
    if (!flashSaleAnnouncement)
    {
        if (flashSaleAnnouncementTemplate)
        {
            Platform::Engine::Transform* parent = canvas ? &canvas->GetTransform() : nullptr;
            flashSaleAnnouncement = Platform::Engine::Ref<Platform::Engine::GameObject>(
                Platform::Engine::Instantiator(container).InstantiateTemplate(flashSaleAnnouncementTemplate, parent));
        }
        else
        {
            (logger ? *logger : Platform::DefaultLogger())
                .Log(LogTag, "No flash-sale announcement template: the challenges screen shows none");
        }
    }
    canvasService->SetChallengesCanvas(canvas.Get());
}

} // namespace Drapo::Challenges::Cards
