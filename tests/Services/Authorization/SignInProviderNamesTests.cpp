// The client's and the server's provider enumerations are numbered differently and meet only by
// value name: each client provider's name must read back as the server's provider of that name.

#include "Api/Authorization/SignInProvider.h"
#include "Drapo/Shared/Models/Account/Responses/SignInProvider.h"

#include <gtest/gtest.h>
#include <string_view>

namespace
{

using Client = Drapo::ApplicationLayer::Authorization::SignInProvider;
using Wire = Drapo::Shared::Models::Account::Responses::SignInProvider;

TEST(SignInProviderNamesTest, EachClientProviderMeetsTheServersProviderOfTheSameName)
{
    struct Case
    {
        Client client;
        Wire wire;
        std::string_view name;
    };
    for (const Case& c : {Case{Client::Apple, Wire::Apple, "Apple"}, Case{Client::Google, Wire::Google, "Google"},
                          Case{Client::Facebook, Wire::Facebook, "Facebook"}})
    {
        EXPECT_EQ(Platform::Text::EnumName(c.client), c.name);
        EXPECT_EQ(Platform::Text::EnumTryParse<Wire>(Platform::Text::EnumName(c.client).value(), false), c.wire)
            << c.name;
        EXPECT_NE(static_cast<int>(c.client), static_cast<int>(c.wire)) << c.name; // never by number
    }
}

} // namespace
