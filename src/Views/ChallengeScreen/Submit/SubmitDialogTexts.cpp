/*
 * Turns the submit dialog's numbers and names into label text, without keeping any state. The
 * results feed labels that read rich text and sprite numbers, so the formats here go together with
 * the sprite sheets set in SubmitDialogTemplates.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialogTexts.h"

#include "Framework/ApplicationLayer/Constants.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

double SubmitDialogTexts::SecondsToResults(const Shared::Models::Rewards::Responses::ChallengeModel& challenge,
                                           Platform::DateTime nowUtc)
{
    const Platform::DateTime results =
        challenge.CompletionDate.UtcDateTime() + ApplicationLayer::Constants::LocalOffset();
    // Negative once the results moment has passed; nothing is clamped here.
    return (results - nowUtc).TotalSeconds();
}

int SubmitDialogTexts::SpriteOf(Shared::Models::Balance::Currency currency)
{
    switch (currency)
    {
    case Shared::Models::Balance::Currency::Diamond: return 1;
    case Shared::Models::Balance::Currency::Key: return 2;
    // Other currencies fall back to the first sprite, the coin.
    default: return 0;
    }
}

std::string SubmitDialogTexts::RewardParameter(Shared::Models::Balance::Currency currency, int amount)
{
    return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), RewardFormat, SpriteOf(currency),
                                  amount);
}

std::string SubmitDialogTexts::DressCodeLine(std::span<const DressUpServices::DressCodeCounter> counters)
{
    std::string line;
    for (const auto& counter : counters)
    {
        std::string name;
        // Escaping comes before the colour format is applied, so markup inside a name stays plain
        // text while the format's own still works. Spaces become no-break spaces, which keeps a
        // condition of several words on one line when the label wraps.
        for (char c : Platform::Engine::RichText::Escape(counter.Name))
        {
            if (c == ' ')
                name += "\u00A0";
            else
                name += c;
        }
        line += Dot;
        line += Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), ColorFormat, name);
    }
    return line;
}

std::string SubmitDialogTexts::LookValue(int count, const std::string& pieces, int total)
{
    return Platform::Text::Format(LookValueFormat, count, pieces, total);
}

std::string SubmitDialogTexts::BonusValue(double value)
{
    // Whole values keep their decimal too: 3 is written with a zero after the separator.
    return Platform::Text::Format("{0:F1}", value);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
