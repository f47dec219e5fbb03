#pragma once

#include <cstdint>

namespace Drapo::Api::Support
{

// Where a support request starts (sent lower-cased with its analytics event).
enum class ContactPlace : std::int32_t
{
    Loading = 0,
    Profile = 1,
    Purchase = 2,
};

} // namespace Drapo::Api::Support
