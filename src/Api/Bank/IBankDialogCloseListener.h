#pragma once

namespace Drapo::Api::Bank
{

// A service told each time the bank dialog closes. Main thread only.
class IBankDialogCloseListener
{
public:
    virtual ~IBankDialogCloseListener() = default;

    virtual void BankDialogClose() = 0;
};

} // namespace Drapo::Api::Bank
