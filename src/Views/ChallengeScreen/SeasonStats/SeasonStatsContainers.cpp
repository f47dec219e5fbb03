/*
 * Each `Setup` activates its own block and then fills the labels that are set. Hiding the other
 * blocks is left to the caller.
 */
#include "Views/ChallengeScreen/SeasonStats/SeasonStatsContainers.h"

#include "Framework/ApplicationLayer/Extensions/StringExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
{

namespace
{

using ApplicationLayer::Extensions::StringExtensions;

// Takes text that is already formatted and only adds the bold markup to its digits; an unset label
// is skipped.
void SetBold(const Platform::Engine::Ref<Platform::Engine::Label>& label, const std::string& text)
{
    if (auto* shown = label.Get())
        shown->SetText(StringExtensions::MakeDigitsBold(text));
}

} // namespace

void LooksStatsContainer::Setup(const std::string& looks)
{
    GetGameObject().SetActive(true);
    SetBold(looksPerSeason, looks);
}

void LooksAndStarsContainer::Setup(const std::string& looks, const std::string& stars)
{
    GetGameObject().SetActive(true);
    SetBold(looksPerSeason, looks);
    SetBold(starsPerSeason, stars);
}

void AllStatsContainer::Setup(const std::string& looks, const std::string& stars, std::optional<double> score)
{
    GetGameObject().SetActive(true);
    SetBold(looksPerSeason, looks);
    SetBold(starsPerSeason, stars);
    // Without a score the label keeps its earlier text. The invariant culture fixes the decimal
    // point, so 4.26 reads 4.3 and not 4,3 in any language.
    if (auto* shown = userScore.Get(); shown != nullptr && score)
        shown->SetText(Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), "{0:F1}", *score));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
