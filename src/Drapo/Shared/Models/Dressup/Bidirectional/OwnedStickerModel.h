#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The client's own pairing of a sticker with the copies the player owns; never sent.
struct OwnedStickerModel final
{
    StickerModel Sticker;
    int Count = 0;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
