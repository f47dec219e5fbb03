/*
 * Fetches the seasons' records, picks the one whose id is the current season's and turns it into
 * numbers and localized texts. The current season is read after the reply arrives, so the match is
 * against the season known at that moment. The record found is kept between calls.
 */
#include "Services/ChallengeScreen/SeasonStats/SeasonStatsModel.h"

#include "Platform/Core/Exceptions.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Drapo::ApplicationLayer::ChallengeScreen::SeasonStats
{

namespace
{

// The largest whole number not above the stars, kept within the 32-bit range (NaN counts as 0).
int WholeStars(double stars)
{
    // Handled first because NaN would pass both range checks below and reach the cast.
    if (std::isnan(stars))
        return 0;
    const double floored = std::floor(stars);
    // Converting a double outside the range of int is undefined behaviour, so the limits are
    // checked before the cast. 12.9 gives 12, -0.5 gives -1 and 1e12 gives 2147483647.
    if (floored >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (floored <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(floored);
}

} // namespace

SeasonStatsModel::SeasonStatsModel(std::shared_ptr<Shared::IServerStarPass> serverStarPass,
                                   std::shared_ptr<StarPass::IStarPassService> starPassService,
                                   std::shared_ptr<Api::Localization::ILocalization> localization)
    : _serverStarPass(std::move(serverStarPass)), _starPassService(std::move(starPassService)),
      _localization(std::move(localization))
{
}

Platform::Task<bool> SeasonStatsModel::GetSeasonDataAsync()
{
    // The reply may come after the block has gone.
    const auto self = shared_from_this();
    Platform::Task<Shared::Models::Rewards::Responses::StarPassDataModel> request =
        _serverStarPass->GetStarPassSeasonsData();
    const Shared::Models::Rewards::Responses::StarPassDataModel data = co_await request;
    const auto season = _starPassService->CurrentSeasonModel();
    if (!season)
        co_return false;
    CurrentSeasonTitle = season->TranslatableName ? *season->TranslatableName
                                                  : (season->Name.IsNull() ? std::string() : *season->Name);
    // The search does not stop at a match, so with duplicate ids the last record wins.
    if (data.Seasons)
        for (const auto& record : *data.Seasons)
            if (record.Id == season->Id)
                _currentSeason = record;
    if (!_currentSeason)
        throw Platform::InvalidOperationException("The seasons data holds no record of the current season " +
                                                  std::to_string(season->Id));
    Looks = _currentSeason->SubmittedLooks;
    Stars = WholeStars(_currentSeason->ClaimedUserStars);
    UserScore = _currentSeason->AverageStars;
    // No count and a count of 0 differ: the first gives an empty text, the second the localized
    // text with "0".
    LooksPerSeason =
        Looks ? _localization->GetLocalizationWithDefaultParams("UI/HomeStats_Looks", {std::to_string(*Looks)})
              : std::string();
    StarsPerSeason = _localization->GetLocalizationWithDefaultParams("UI/HomeStats_Stars", {std::to_string(Stars)});
    co_return true;
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::SeasonStats
