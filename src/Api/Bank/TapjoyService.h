#pragma once

namespace Drapo::Api::Bank
{

// The Tapjoy offer wall. The offer wall's own installer provides the working service; until then
// the container holds a stand-in that does nothing. Main thread only.
class TapjoyService
{
public:
    virtual ~TapjoyService() = default;

    // Follows the provider's status changes and initializes the provider.
    virtual void Initialize() = 0;
};

} // namespace Drapo::Api::Bank
