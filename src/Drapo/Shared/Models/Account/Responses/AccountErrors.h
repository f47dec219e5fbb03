#pragma once

#include <string_view>

namespace Drapo::Shared::Models::Account::Responses
{

// The server's text for a login it rejects or no longer allows. The hub client takes a hub error
// whose message contains it (or "unauthorized", letter case aside) for an invalid access token.
inline constexpr std::string_view LoginNotAllowedMessage =
    "Authorization information is not correct or account is no longer allowed to login.";

} // namespace Drapo::Shared::Models::Account::Responses
