/*
 * Fills the quote labels either with a text handed in through `UpdateQuote` or with a random
 * localized one; both ways end by drawing a compliment. Enabling the view draws again, over any
 * quote handed in before.
 */
#include "Views/ChallengeScreen/MainSceneQuotes/MotivationalQuotesView.h"

#include "Platform/Engine/Random.h"
#include "Platform/Text/Formatter.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::MainSceneQuotes
{

namespace
{

void SetText(const Platform::Engine::Ref<Platform::Engine::Label>& label, const std::string& text)
{
    if (auto* shown = label.Get())
        shown->SetText(text);
}

} // namespace

void MotivationalQuotesView::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void MotivationalQuotesView::OnEnable()
{
    SetDefaultValue();
}

void MotivationalQuotesView::UpdateQuote(const std::string& title, const std::string& subtitle)
{
    SetText(motivationalTitle, title);
    SetText(motivationalSubtitle, subtitle);
    UpdateCompliment();
}

void MotivationalQuotesView::SetDefaultValue()
{
    // Without localization the labels keep the text they have.
    if (!_localization)
        return;
    // One number serves both keys, so title and subtitle belong together: 7 gives
    // UI/RandomMainQuoteTitle7 and UI/RandomMainQuoteSubtitle7.
    const int number = Platform::Engine::Random::Range(1, QuotesCount);
    const std::string title = _localization->GetLocalization(Platform::Text::Format("{0}{1}", TitlePrefix, number));
    const std::string subtitle =
        _localization->GetLocalization(Platform::Text::Format("{0}{1}", SubtitlePrefix, number));
    // Each text falls back on its own, so a translated title can stand over the default subtitle.
    SetText(motivationalTitle, title.empty() ? DefaultTitle : title);
    SetText(motivationalSubtitle, subtitle.empty() ? DefaultSubtitle : subtitle);
    UpdateCompliment();
}

void MotivationalQuotesView::UpdateCompliment()
{
    if (!_localization)
        return;
    // The upper bound is exclusive: five keys give an index from 0 to 4.
    const auto key = complimentKeys[static_cast<std::size_t>(
        Platform::Engine::Random::Range(0, static_cast<int>(complimentKeys.size())))];
    SetText(compliment, _localization->GetLocalization(key));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::MainSceneQuotes
