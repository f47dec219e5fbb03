#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/SmallCurrencyItemView.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// The bank's templates, made in code.
class BankTemplates
{
public:
    static constexpr Platform::Engine::Vector2 SmallCurrencyItemSize{140.0f, 150.0f};

    // The pooled small currency item ("smallCurrencyItem"): a reward card of
    // `SmallCurrencyItemSize` without its description, the amount under the currency's picture.
    static Platform::Engine::TypedTemplate<SmallCurrencyItemView> SmallCurrencyItem();
};

} // namespace Drapo::PresentationLayer::Views::Bank
