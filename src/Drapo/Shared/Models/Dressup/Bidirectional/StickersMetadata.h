/*
 * Groups the positions of the sticker anchors: one behind the model, two in front and two at the
 * hands. The values enter through the constructor and leave through const getters, and there are
 * no setters. The JSON list names the getters too, since the fields are private.
 */
#pragma once

#include <utility>

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerLocationMetadata.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The five sticker anchors of the dressed model. Immutable once built.
class StickersMetadata final
{
public:
    using Location = Platform::Nullable<StickerLocationMetadata>;

    StickersMetadata() = default;
    // All five parameters have the same type, so swapped arguments still compile; keep to
    // background, left front, right front, left hand, right hand. They are taken by value and
    // moved into the fields, which spares a second copy.
    StickersMetadata(Location background, Location leftFront, Location rightFront, Location leftHand,
                     Location rightHand)
        : _background(std::move(background)), _leftFront(std::move(leftFront)), _rightFront(std::move(rightFront)),
          _leftHand(std::move(leftHand)), _rightHand(std::move(rightHand))
    {
    }

    // Like the other getters, this returns a reference into the object, so it must not outlive the
    // object.
    const Location& Background() const { return _background; }
    const Location& LeftFront() const { return _leftFront; }
    const Location& RightFront() const { return _rightFront; }
    const Location& LeftHand() const { return _leftHand; }
    const Location& RightHand() const { return _rightHand; }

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
    Location _background;
    Location _leftFront;
    Location _rightFront;
    Location _leftHand;
    Location _rightHand;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
