#pragma once

#include <string>
#include <utility>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The player's name before and the name the server now stores. Immutable once built.
class UserNameUpdateEvent final
{
public:
    UserNameUpdateEvent(std::string oldName, std::string newName)
        : _oldName(std::move(oldName)), _newName(std::move(newName))
    {
    }

    const std::string& OldName() const { return _oldName; }
    const std::string& NewName() const { return _newName; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("OldName", &UserNameUpdateEvent::OldName),
            ReadOnly("NewName", &UserNameUpdateEvent::NewName),
        };
    }

private:
    std::string _oldName;
    std::string _newName;
};

} // namespace Drapo::Shared::Models::Events
