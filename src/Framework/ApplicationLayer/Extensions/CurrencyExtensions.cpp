/*
 * Maps a currency to a fixed display position and refuses those that have none.
 */
#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"

#include "Platform/Core/Exceptions.h"

#include <string>

namespace Drapo::ApplicationLayer::Extensions
{

int CurrencyExtensions::GetIndex(Shared::Models::Balance::Currency currency)
{
    using Shared::Models::Balance::Currency;
    switch (currency)
    {
    case Currency::Coin:
        return 0;
    case Currency::Diamond:
        return 1;
    case Currency::Key:
        return 2;
    default:
        break;
    }
    // Throwing keeps an unlisted currency from passing as one of the indices 0 to 2; the message
    // carries its numeric enum value.
    throw Platform::ArgumentOutOfRangeException("The currency " + std::to_string(static_cast<int>(currency)) +
                                                " has no display index.");
}

} // namespace Drapo::ApplicationLayer::Extensions
