/*
 * Places the registered scroller at one of two positions copied at construction, so a later change
 * in the container has no effect here.
 */
#include "Views/ChallengeScreen/Scroll/ScrollService.h"

namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
{

ScrollService::ScrollService(std::shared_ptr<Cords> cords)
    : _commonChallengeScrollerPosition(cords->CommonChallengeScrollerPosition),
      _saleChallengeScrollerPosition(cords->SaleChallengeScrollerPosition)
{
}

void ScrollService::MoveToFlashSalePosition()
{
    MoveTo(_saleChallengeScrollerPosition);
}

void ScrollService::MoveToCommonPosition()
{
    MoveTo(_commonChallengeScrollerPosition);
}

// A move asked for while no scroller is alive is dropped, not kept for the next one.
void ScrollService::MoveTo(Platform::Engine::Vector2 position)
{
    if (IScroller* scroller = _challengeScroller.Get())
        scroller->GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
}

} // namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
