/*
 * Holds one profile's amounts as a JSON record, with a separate whole number for each currency.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Balance
{

// The whole wallet.
struct BalanceModel final
{
    int ProfileId = 0;
    // From here on the fields follow the order of the Currency enumeration, though some names
    // differ, such as Diamonds for Diamond and Zuda for ZUDA. A new currency needs a field and a
    // JSON entry here too.
    int Diamonds = 0;
    int Coins = 0;
    int Keys = 0;
    int Tapjoy = 0;
    int IronSource = 0;
    int Zuda = 0;
    int TapResearch = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &BalanceModel::ProfileId),
            Field("Diamonds", &BalanceModel::Diamonds),
            Field("Coins", &BalanceModel::Coins),
            Field("Keys", &BalanceModel::Keys),
            Field("Tapjoy", &BalanceModel::Tapjoy),
            Field("IronSource", &BalanceModel::IronSource),
            Field("Zuda", &BalanceModel::Zuda),
            Field("TapResearch", &BalanceModel::TapResearch),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
