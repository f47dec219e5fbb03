#pragma once

#include "Api/DressUp/ViewType.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Bottom/BottomSelectorView.h"
#include "Views/DressUp/Bottom/SelectorEntries.h"

namespace Drapo::DressUp::Views::Bottom
{

// The dress-up screen's bottom bar, made in code: a row that scrolls sideways, holding the fixed
// entries (hair, make-up, skin tone, stickers, tattoos, the flash sale) and after them the
// categories' buttons, taken from the "default" pool (`CategoryButton`).
class BottomBarTemplates
{
public:
    static constexpr float ButtonWidth = 170.0f;
    static constexpr float ButtonHeight = 220.0f;

    static Platform::Engine::TypedTemplate<BottomSelectorView> Bar();
    static Platform::Engine::TypedTemplate<BottomSelectorItemView> CategoryButton();

    // A back button at the left of `strip` that switches the screen to `goTo`.
    static ChangeCategoryButtonView& BackButton(Platform::Engine::RectTransform& strip,
                                                ApplicationLayer::UserServices::ViewType goTo);
};

} // namespace Drapo::DressUp::Views::Bottom
