#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Server/IServerStarPass.h"
#include "Api/StarPass/IStarPassService.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonModel.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::ChallengeScreen::SeasonStats
{

// The player's numbers of the running season, as the home screen's statistics block shows them,
// fetched from the server's season records. Made shared: an update under way holds it. Main
// thread only.
class SeasonStatsModel : public std::enable_shared_from_this<SeasonStatsModel>
{
public:
    SeasonStatsModel(std::shared_ptr<Shared::IServerStarPass> serverStarPass,
                     std::shared_ptr<StarPass::IStarPassService> starPassService,
                     std::shared_ptr<Api::Localization::ILocalization> localization);

    std::string CurrentSeasonTitle;
    // "UI/HomeStats_Looks" with the looks; empty without a count.
    std::string LooksPerSeason;
    // "UI/HomeStats_Stars" with the whole stars.
    std::string StarsPerSeason;
    std::optional<double> UserScore;
    int Stars = 0;
    std::optional<int> Looks;

    // Requests the seasons' records and fills the numbers from the running season's record. Gives
    // false, changing nothing, when the season pass knows no running season. Fails when the
    // request fails, or when the running season is missing from the records and no earlier update
    // found it (a later update that misses it keeps the record found before).
    Platform::Task<bool> GetSeasonDataAsync();

private:
    std::shared_ptr<Shared::IServerStarPass> _serverStarPass;
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::optional<Shared::Models::Rewards::Responses::StarPassSeasonModel> _currentSeason;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::SeasonStats
