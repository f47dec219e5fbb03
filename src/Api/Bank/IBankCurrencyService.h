#pragma once

namespace Drapo::Api::Bank
{

// The bank's catalogue of diamond packs. Main thread only.
class IBankCurrencyService
{
public:
    virtual ~IBankCurrencyService() = default;

    // Prepares the catalogue from its configuration.
    virtual void Initialize() = 0;
    // True once the catalogue has been loaded, so that the bank has something to show.
    virtual bool IsModelInitialized() const = 0;
};

} // namespace Drapo::Api::Bank
