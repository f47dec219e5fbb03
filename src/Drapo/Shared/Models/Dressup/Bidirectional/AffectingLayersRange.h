#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A range of drawing layers that a mask cuts; the renderer decides whether its ends are inside.
struct AffectingLayersRange final
{
    int From = 0;
    int To = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("From", &AffectingLayersRange::From),
            Field("To", &AffectingLayersRange::To),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
