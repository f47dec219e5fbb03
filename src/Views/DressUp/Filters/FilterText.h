#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/DressUp/Filters/FilterTextDto.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// Shows a text of the filter on a label: a term in the current language, anything else (names
// from the catalogue) escaped, so that it is shown as it is and never opens a rich-text tag.
class FilterText
{
public:
    static void Show(Platform::Engine::Label& label, const Presenters::DressUp::Filters::FilterTextDto& text,
                     Api::Localization::ILocalization* localization);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
