#pragma once

namespace Drapo::Api::Bank
{

// Whether the buttons that open the bank are locked (while another flow holds the screen). Main
// thread only.
class IBankButtonState
{
public:
    virtual ~IBankButtonState() = default;

    virtual bool DisableInteract() const = 0;
};

} // namespace Drapo::Api::Bank
