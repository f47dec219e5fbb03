/*
 * Pairs a sticker id with a count, both fixed at construction and exposed through getters.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The copies of a sticker the player owns. Immutable once built.
class OwnedStickerIdModel final
{
public:
    // Declaring this constructor leaves the class without a default one, so both values must be
    // known before an instance can be built.
    OwnedStickerIdModel(int stickerId, int count) : _stickerId(stickerId), _count(count) {}

    int StickerId() const { return _stickerId; }
    int Count() const { return _count; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // These entries name the getters, whereas Coordinates2D lists its private fields.
        return Members{
            ReadOnly("StickerId", &OwnedStickerIdModel::StickerId),
            ReadOnly("Count", &OwnedStickerIdModel::Count),
        };
    }

private:
    int _stickerId = 0;
    int _count = 0;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
