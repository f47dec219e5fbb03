/*
 * Describes one shop offer as a JSON record with two currencies and two amounts.
 */
#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Balance
{

// An item of the game-currency shop: `Price` in `Currency` buys `MerchandiseAmount` of
// `MerchandiseCurrency`.
struct MerchandiseModel final
{
    int Id = 0;
    // The field shares its type's name, so the type is written Balance::Currency; plain Currency
    // would name the field inside this struct.
    Balance::Currency Currency = Balance::Currency::Diamond;
    // With Currency Diamond, Price 5, MerchandiseCurrency Coin and MerchandiseAmount 100, the
    // offer gives 100 coins for 5 diamonds.
    int Price = 0;
    Balance::Currency MerchandiseCurrency = Balance::Currency::Diamond;
    int MerchandiseAmount = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &MerchandiseModel::Id),
            Field("Currency", &MerchandiseModel::Currency),
            Field("Price", &MerchandiseModel::Price),
            Field("MerchandiseCurrency", &MerchandiseModel::MerchandiseCurrency),
            Field("MerchandiseAmount", &MerchandiseModel::MerchandiseAmount),
        };
    }
};

} // namespace Drapo::Shared::Models::Balance
