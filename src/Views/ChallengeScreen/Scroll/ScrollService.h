#pragma once

#include "Api/ChallengeScreen/IScrollService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Views/ChallengeScreen/ChallengeScreenScrollerCordsContainer.h"

#include <memory>

namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
{

// The home screen's scroller, held by a weak handle (it goes with its scene), and its two places,
// read once from the positions' container. One for the whole run. Main thread only.
class ScrollService final : public IScrollService
{
public:
    using Cords = ::Drapo::PresentationLayer::Views::ChallengeScreen::ChallengeScreenScrollerCordsContainer;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Cords>>;
    using Interfaces = Platform::DI::Interfaces<IScrollService>;

    explicit ScrollService(std::shared_ptr<Cords> cords);

    IScroller* ChallengeScroller() const override { return _challengeScroller.Get(); }
    void SetChallengeScroller(IScroller* scroller) override { _challengeScroller.Reset(scroller); }
    void MoveToFlashSalePosition() override;
    void MoveToCommonPosition() override;

private:
    void MoveTo(Platform::Engine::Vector2 position);

    Platform::Engine::Ref<IScroller> _challengeScroller;
    Platform::Engine::Vector2 _commonChallengeScrollerPosition;
    Platform::Engine::Vector2 _saleChallengeScrollerPosition;
};

} // namespace Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll
