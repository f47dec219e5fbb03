/*
 * Holds one label colour as an id, a name and a code, and gives their JSON names.
 */
#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A colour of challenge labels.
struct LabelColorModel final
{
    int Id = 0;
    // Name and Code are both nullable, so only Id is sure to hold a value, 0 until it is set.
    Platform::Nullable<std::string> Name;
    // The colour's code.
    Platform::Nullable<std::string> Code;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &LabelColorModel::Id),
            Field("Name", &LabelColorModel::Name),
            Field("Code", &LabelColorModel::Code),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
