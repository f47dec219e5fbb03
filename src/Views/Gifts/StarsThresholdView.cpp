/*
 * Writes the threshold with one fixed decimal, so 5 reads "5.0"; without a label it does nothing.
 */
#include "Views/Gifts/StarsThresholdView.h"

#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Gifts
{

void StarsThresholdView::Show(double value)
{
    if (auto* label = valueLabel.Get())
        label->SetText(Platform::Text::Format("{0:F1}", value));
}

} // namespace Drapo::PresentationLayer::Views::Gifts
