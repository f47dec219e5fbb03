#pragma once

#include "Services/Analytics/GameEventsStub.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The game's analytics events of the dress-up screen, logged ("WrongDressCode(12)",
// "DressCode(0)"); the others are dropped.
class FakeGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    void WrongDressCode(int challengeId) override { calls.Record("WrongDressCode", challengeId); }
    void DressCode(int challengeId) override { calls.Record("DressCode", challengeId); }

    CallLog calls;
};

} // namespace Support::Fakes
