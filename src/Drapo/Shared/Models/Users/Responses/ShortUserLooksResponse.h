/*
 * Holds a list of looks that is handed to the constructor and read through Looks(), which
 * JsonMembers also names as the source of the JSON member.
 */
#pragma once

#include <utility>
#include <vector>

#include "Drapo/Shared/Models/Users/Responses/ShortUserLookModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A page of a player's looks. Immutable once built.
class ShortUserLooksResponse final
{
public:
    // Takes the list by value and moves it into place, so a caller that passes a temporary can
    // avoid a copy. As the only declared constructor it also means that no object exists without a
    // given list.
    explicit ShortUserLooksResponse(Platform::Nullable<std::vector<ShortUserLookModel>> looks) : _looks(std::move(looks)) {}

    // Returns a reference into this object, valid only while the object lives.
    const Platform::Nullable<std::vector<ShortUserLookModel>>& Looks() const { return _looks; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Looks", &ShortUserLooksResponse::Looks),
        };
    }

private:
    Platform::Nullable<std::vector<ShortUserLookModel>> _looks;
};

} // namespace Drapo::Shared::Models::Users::Responses
