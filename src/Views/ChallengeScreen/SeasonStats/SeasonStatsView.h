#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/ChallengeScreen/SeasonStats/ISeasonStatsView.h"
#include "Presenters/ChallengeScreen/SeasonStats/SeasonStatsPresenter.h"
#include "Views/ChallengeScreen/SeasonStats/SeasonStatsContainers.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
{

// The season statistics block of the home screen: the season's title over the block its numbers
// call for. The presenter is built and started when the view wakes, and every enabling of the view
// refreshes the numbers (so the first showing asks twice). Main thread only.
class SeasonStatsView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<
          Presenters::ChallengeScreen::SeasonStatsPresenter::SeasonStatsPresenter,
          Presenters::ChallengeScreen::SeasonStatsPresenter::ISeasonStatsView>,
      public Presenters::ChallengeScreen::SeasonStatsPresenter::ISeasonStatsView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> currentSeason;
    Platform::Engine::Ref<LooksStatsContainer> looksStatsContainer;
    Platform::Engine::Ref<LooksAndStarsContainer> looksAndStarsContainer;
    Platform::Engine::Ref<AllStatsContainer> allStatsContainer;
    Platform::Engine::Ref<Platform::Engine::GameObject> noStatsContainer;

    void EnableNoStatsContainer() override;
    void UpdateSeasonTitle(const std::string& title) override;
    void EnableLooksContainer(const std::string& looks) override;
    void EnableLooksAndStarsContainer(const std::string& looks, const std::string& stars) override;
    void EnableAllStatsContainer(const std::string& looks, const std::string& stars,
                                 std::optional<double> userScore) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override {}

private:
    void HideAll();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
