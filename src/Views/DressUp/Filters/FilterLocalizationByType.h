#pragma once

#include "Api/DressUp/Filters/RelationType.h"

#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// One facet a filter view offers, with the localization key of its dropdown's header.
struct FilterLocalizationByType
{
    ApplicationLayer::DressUpServices::Filters::RelationType relationType =
        ApplicationLayer::DressUpServices::Filters::RelationType::None;
    std::string localizationKey;

    ApplicationLayer::DressUpServices::Filters::RelationType RelationType() const { return relationType; }
    const std::string& LocalizationKey() const { return localizationKey; }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
