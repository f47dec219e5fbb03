/*
 * Shows one statistics block at a time, as the presenter chooses. Enabling the view asks the
 * presenter for fresh numbers, and the presenter's answer comes back through one of the `Enable`
 * methods. Each of those hides every block first, so the order of calls does not matter and the
 * latest one wins.
 */
#include "Views/ChallengeScreen/SeasonStats/SeasonStatsView.h"

#include "Platform/Engine/RichText.h"

#include <initializer_list>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
{

// `Awake` comes ahead of `OnEnable`, so the presenter is there for the first refresh. The view's
// own `Start` is empty, which keeps the base start from running a second time.
void SeasonStatsView::Awake()
{
    // Built on first use, as the base does at its start.
    BaseViewWithPresenter::Start();
}

void SeasonStatsView::OnEnable()
{
    if (Presenter)
        Presenter->UpdateSeasonStatsAsync().Forget();
}

void SeasonStatsView::HideAll()
{
    // The three blocks differ in type and meet here as `Behaviour` pointers; the empty-state
    // object is a plain game object and is handled apart.
    for (Platform::Engine::Behaviour* block : std::initializer_list<Platform::Engine::Behaviour*>{
             looksStatsContainer.Get(), looksAndStarsContainer.Get(), allStatsContainer.Get()})
        if (block != nullptr)
            block->GetGameObject().SetActive(false);
    if (auto* empty = noStatsContainer.Get())
        empty->SetActive(false);
}

void SeasonStatsView::EnableNoStatsContainer()
{
    HideAll();
    if (auto* empty = noStatsContainer.Get())
        empty->SetActive(true);
}

void SeasonStatsView::UpdateSeasonTitle(const std::string& title)
{
    // Escaped so that markup characters in a title show as text and do not style the label.
    if (auto* label = currentSeason.Get())
        label->SetText(Platform::Engine::RichText::Escape(title));
}

void SeasonStatsView::EnableLooksContainer(const std::string& looks)
{
    HideAll();
    if (auto* block = looksStatsContainer.Get())
        block->Setup(looks);
}

void SeasonStatsView::EnableLooksAndStarsContainer(const std::string& looks, const std::string& stars)
{
    HideAll();
    if (auto* block = looksAndStarsContainer.Get())
        block->Setup(looks, stars);
}

void SeasonStatsView::EnableAllStatsContainer(const std::string& looks, const std::string& stars,
                                              std::optional<double> userScore)
{
    HideAll();
    if (auto* block = allStatsContainer.Get())
        block->Setup(looks, stars, userScore);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
