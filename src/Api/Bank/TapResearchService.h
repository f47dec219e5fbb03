#pragma once

namespace Drapo::Api::Bank
{

// The TapResearch surveys. The surveys' own installer provides the working service; until then
// the container holds a stand-in that does nothing. Main thread only.
class TapResearchService
{
public:
    virtual ~TapResearchService() = default;

    // When the surveys are switched on, initializes the survey provider with the player's profile
    // id as decimal text.
    virtual void Initialize() = 0;
};

} // namespace Drapo::Api::Bank
