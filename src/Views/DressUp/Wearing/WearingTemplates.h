#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Wearing/WearingViews.h"

namespace Drapo::DressUp::Views::Clothes::Wearing
{

// The wearing list and its button, made in code. The list is a header (back to the category
// choice, the caption) over a scrolling grid of cards, three a row, at the lists' card scale.
class WearingTemplates
{
public:
    static Platform::Engine::TypedTemplate<WearingView> List();
    // The button in `strip`, `fromRight` in from its right edge.
    static WearingButton& Button(Platform::Engine::RectTransform& strip, float fromRight);
};

} // namespace Drapo::DressUp::Views::Clothes::Wearing
