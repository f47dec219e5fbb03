#pragma once

namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
{

// The home screen's level badge with its ring.
class ILevelCounterView
{
public:
    virtual ~ILevelCounterView() = default;

    // `progress` is the share of the way to the next level, in per cent (0 to 100).
    virtual void UpdateLevelProgress(int level, float progress) = 0;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen
