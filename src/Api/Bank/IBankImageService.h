#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::Bank
{

// The pictures and colours of the three currencies a card shows (diamonds, coins and keys): a
// pack picture that grows with the amount, the plain currency icon and the currency's colour. The
// partner credits have no picture (none) and take the colour of no currency. Main thread only.
class IBankImageService
{
public:
    virtual ~IBankImageService() = default;

    // The pack picture of the largest threshold strictly below `amount`; the table's first entry
    // when the amount is at or below every threshold.
    virtual std::optional<Platform::Engine::Sprite> GetIcon(Shared::Models::Balance::Currency currency,
                                                            int amount) const = 0;
    virtual std::optional<Platform::Engine::Sprite>
    GetCurrencyReferenceIcon(Shared::Models::Balance::Currency currency) const = 0;
    // The colour of no currency when none is given.
    virtual Platform::Engine::Color
    GetCurrencyReferenceColor(std::optional<Shared::Models::Balance::Currency> currency) const = 0;
};

} // namespace Drapo::PresentationLayer::Views::Bank
