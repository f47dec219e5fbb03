#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

// The clothes panel in code, stretched over its place:
//
//   ClothesPanel     ClothesPanelView
//     Strip          the band along its top: the category's label, the info button (the full
//                    look), remove all (faded out while nothing is worn) and send (with its
//                    spinner)
//     ClothesList    the clothes list (ClothesListTemplates::List), shown while dressing
//
// `modes2` hides the list for the view types that show something else in its place (the full
// look, the category bar, the other lists) and shows it again for `DressUp`.
class ClothesPanelTemplates
{
public:
    static constexpr float StripHeight = 110.0f;

    static Platform::Engine::TypedTemplate<ClothesPanelView> Panel();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
