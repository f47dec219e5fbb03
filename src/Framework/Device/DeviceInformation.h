#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"

#include <string>

namespace Framework::Device
{

// The device as sign-in, the server-side settings, analytics, crash reports and support name it:
// its stable identifier, its kind and its kind flags. Immutable.
class DeviceInformation
{
public:
    DeviceInformation(std::string id, Drapo::Shared::Models::Users::Bidirectional::DeviceType type,
                      Drapo::Shared::Models::Common::Bidirectional::DeviceTypes types)
        : _id(std::move(id)), _type(type), _types(types)
    {
    }

    const std::string& Id() const { return _id; }
    Drapo::Shared::Models::Users::Bidirectional::DeviceType Type() const { return _type; }
    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes Types() const { return _types; }

private:
    std::string _id;
    Drapo::Shared::Models::Users::Bidirectional::DeviceType _type;
    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes _types;
};

} // namespace Framework::Device
