/*
 * Writes the time left into a label, with ApplyFormat as the one place that clamps, splits and
 * draws it.
 */
#include "Views/DressUp/Cards/FlashSaleTimer.h"

#include "Platform/Text/Formatter.h"

#include <cmath>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
{

void FlashSaleTimer::SetFormat(std::string format)
{
    timerFormat = std::move(format);
    Platform::TimeSpan remaining;
    // Without a time source the span keeps its default value, so the label reads zero.
    if (TimeSync)
        remaining = FinishDate - TimeSync->TimeUtcNow();
    ApplyFormat(remaining);
}

void FlashSaleTimer::ApplyFormat(Platform::TimeSpan remaining)
{
    if (remaining < Platform::TimeSpan())
        remaining = Platform::TimeSpan();
    // At 25 h 30 min TotalHours is 25.5: wholeHours makes it 25, otherwise the fraction reaches
    // hoursFormat. Minutes gives only the remainder, 30.
    const double hours = wholeHours ? std::floor(remaining.TotalHours()) : remaining.TotalHours();
    if (auto* label = timerText.Get())
        label->SetText(Platform::Text::Format(timerFormat, Platform::Text::Format(hoursFormat, hours),
                                              Platform::Text::Format(minutesFormat, remaining.Minutes()),
                                              Platform::Text::Format(secondsFormat, remaining.Seconds())));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
