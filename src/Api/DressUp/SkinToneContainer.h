#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Platform/Engine/Forward.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The dress-up scene's body pictures, one per skin tone the game can show. The composition root
// binds the one of the application; the catalogue reads its tones once, when it is made, and
// drops the catalogue's tones that have no picture here.
struct SkinToneContainer
{
    std::map<Shared::Models::Dressup::Bidirectional::SkinTone, std::shared_ptr<const Platform::Engine::Sprite>>
        SkinDictionary;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
