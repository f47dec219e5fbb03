/*
 * Fills a count badge: Set places the frame, toggles the back frame and writes the label with the
 * wording that Text picks for the format.
 */
#include "Views/Bank/Rewards/PropsCounter.h"

#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Bank::Rewards
{

std::string PropsCounter::Text(PropsCounterFormat format, int count)
{
    switch (format)
    {
    case PropsCounterFormat::Gift:
        return Platform::Text::Format("x{0}", count);
    case PropsCounterFormat::Display:
        return count <= 10 ? Platform::Text::Format("{0}", count) : Platform::Text::Format("{0}+", 9);
    case PropsCounterFormat::Buy:
        return Platform::Text::Format("+{0}", count);
    }
    // Reached only by a value outside the enumerators, which gives an empty label.
    return {};
}

void PropsCounter::Set(PropsCounterFormat format, int count)
{
    // Zero and negative counts take the single place too; an unset place leaves the frame where it
    // is.
    const auto& place = count <= 1 ? singlePosition : pluralPosition;
    if (auto* frame = mainFrame.Get(); frame != nullptr && place)
        frame->SetPosition(place->Position());
    if (auto* back = backFrame.Get())
        back->SetActive(count > 1);
    if (auto* label = propsAmount.Get())
        label->SetText(Text(format, count));
}

} // namespace Drapo::PresentationLayer::Views::Bank::Rewards
