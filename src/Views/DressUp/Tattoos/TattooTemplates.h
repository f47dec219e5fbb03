#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/Tattoos/TattooViews.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
{

// The tattoo collections' and tattoos' lists and their cards, made in code. The collections go
// back to the category choice, the tattoos back to the collections.
class TattooTemplates
{
public:
    static Platform::Engine::TypedTemplate<TattooCollectionItem> CollectionCard();
    static Platform::Engine::TypedTemplate<TattooItem> TattooCard();
    static Platform::Engine::TypedTemplate<TattooCollectionsView> Collections();
    static Platform::Engine::TypedTemplate<TattoosView> Tattoos();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
