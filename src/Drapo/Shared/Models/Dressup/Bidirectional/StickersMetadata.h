#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerLocationMetadata.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The five sticker anchors of the dressed model. Immutable once built.
class StickersMetadata final
{
public:
    StickersMetadata() = default;
    StickersMetadata(StickerLocationMetadata background,
                     StickerLocationMetadata leftFront,
                     StickerLocationMetadata rightFront,
                     StickerLocationMetadata leftHand,
                     StickerLocationMetadata rightHand)
        : _background(background), _leftFront(leftFront), _rightFront(rightFront), _leftHand(leftHand),
          _rightHand(rightHand)
    {
    }

    const StickerLocationMetadata& Background() const { return _background; }
    const StickerLocationMetadata& LeftFront() const { return _leftFront; }
    const StickerLocationMetadata& RightFront() const { return _rightFront; }
    const StickerLocationMetadata& LeftHand() const { return _leftHand; }
    const StickerLocationMetadata& RightHand() const { return _rightHand; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Background", &StickersMetadata::Background),
            ReadOnly("LeftFront", &StickersMetadata::LeftFront),
            ReadOnly("RightFront", &StickersMetadata::RightFront),
            ReadOnly("LeftHand", &StickersMetadata::LeftHand),
            ReadOnly("RightHand", &StickersMetadata::RightHand),
        };
    }

private:
    StickerLocationMetadata _background;
    StickerLocationMetadata _leftFront;
    StickerLocationMetadata _rightFront;
    StickerLocationMetadata _leftHand;
    StickerLocationMetadata _rightHand;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
