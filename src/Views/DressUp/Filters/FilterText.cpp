/*
 * Picks the text by `IsTerm`: a term's translation goes in unescaped, so rich-text tags in it
 * still work, and without a localization service the raw key is shown.
 */
#include "Views/DressUp/Filters/FilterText.h"

#include "Platform/Engine/RichText.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

void FilterText::Show(Platform::Engine::Label& label, const Presenters::DressUp::Filters::FilterTextDto& text,
                      Api::Localization::ILocalization* localization)
{
    if (text.IsTerm)
        label.SetText(localization ? localization->GetLocalization(text.Text) : text.Text);
    else
        label.SetText(Platform::Engine::RichText::Escape(text.Text));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
