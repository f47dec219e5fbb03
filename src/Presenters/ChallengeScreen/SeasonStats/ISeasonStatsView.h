#pragma once

#include <optional>
#include <string>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
{

// The home screen's season statistics block: the season's title over one of four blocks (each
// `Enable…` hides the others).
class ISeasonStatsView
{
public:
    virtual ~ISeasonStatsView() = default;

    virtual void EnableNoStatsContainer() = 0;
    virtual void UpdateSeasonTitle(const std::string& title) = 0;
    virtual void EnableLooksContainer(const std::string& looks) = 0;
    virtual void EnableLooksAndStarsContainer(const std::string& looks, const std::string& stars) = 0;
    virtual void EnableAllStatsContainer(const std::string& looks, const std::string& stars,
                                         std::optional<double> userScore) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
