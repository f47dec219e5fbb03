#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneType.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The kind of tone annotated on a `SkinTone` member.
struct SkinToneTypeAttribute final
{
    explicit constexpr SkinToneTypeAttribute(SkinToneType type) : Type(type) {}

    SkinToneType Type;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
