#pragma once

#include "Api/Bank/IBankButtonState.h"
#include "Api/Bank/IBankCurrencyService.h"

namespace Support::Fakes
{

// The bank's catalogue: not loaded until the test sets `modelInitialized`.
class FakeBankCurrencyService : public Drapo::Api::Bank::IBankCurrencyService
{
public:
    void Initialize() override { ++initializations; }
    bool IsModelInitialized() const override { return modelInitialized; }

    bool modelInitialized = false;
    int initializations = 0;
};

// The bank buttons' lock: open until the test sets `disableInteract`.
class FakeBankButtonState : public Drapo::Api::Bank::IBankButtonState
{
public:
    bool DisableInteract() const override { return disableInteract; }

    bool disableInteract = false;
};

} // namespace Support::Fakes
