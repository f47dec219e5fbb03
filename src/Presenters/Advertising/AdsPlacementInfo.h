#pragma once

#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::Advertising
{

// The rewarded-video placement of one ad view, set on the view by its template: the analytics
// partner name, the analytics place, and the ad network's placement name (also the key of the
// placement's pacing and of its stored countdown start). Immutable once set.
class AdsPlacementInfo final
{
public:
    AdsPlacementInfo() = default;
    AdsPlacementInfo(std::string partner, std::string analyticPlacement, std::string adsPlacement)
        : _partner(std::move(partner)), _analyticPlacement(std::move(analyticPlacement)),
          _adsPlacement(std::move(adsPlacement))
    {
    }

    const std::string& Partner() const { return _partner; }
    const std::string& AnalyticPlacement() const { return _analyticPlacement; }
    const std::string& AdsPlacement() const { return _adsPlacement; }

private:
    std::string _partner;
    std::string _analyticPlacement;
    std::string _adsPlacement;
};

} // namespace Drapo::PresentationLayer::Presenters::Advertising
