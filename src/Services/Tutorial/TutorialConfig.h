#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::ApplicationLayer::Tutorial
{

// The remote setting "tutorial": two panels of the guided first challenge. An absent member, or
// no setting at all, reads as false.
struct TutorialConfig
{
    bool IsConceptShowPanelEnabled = false;
    bool IsTutorialChallengePanelEnabled = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("IsConceptShowPanelEnabled", &TutorialConfig::IsConceptShowPanelEnabled),
            Field("IsTutorialChallengePanelEnabled", &TutorialConfig::IsTutorialChallengePanelEnabled),
        };
    }
};

} // namespace Drapo::ApplicationLayer::Tutorial
