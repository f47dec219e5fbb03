#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The change of one currency balance.
struct BalanceUpdateEvent final
{
    // The balance before the operation.
    int From = 0;
    // The balance after it; the wallet takes this value.
    int To = 0;
    Balance::Currency Currency = Balance::Currency::Diamond;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("From", &BalanceUpdateEvent::From),
            Field("To", &BalanceUpdateEvent::To),
            Field("Currency", &BalanceUpdateEvent::Currency),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
