#pragma once

#include <string>

namespace Drapo::PresentationLayer::Presenters::Quotes
{

// The home screen's quote block: a title, a subtitle and a compliment.
class IQuotesView
{
public:
    virtual ~IQuotesView() = default;

    // Shows the given quote and draws a new compliment.
    virtual void UpdateQuote(const std::string& title, const std::string& subtitle) = 0;
    // Shows a quote drawn from the localized set and a new compliment.
    virtual void SetDefaultValue() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Quotes
