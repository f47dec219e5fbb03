#pragma once

#include "Framework/Device/IVibrationService.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The haptics: on (the setting's value until the player turns it off); light touches counted in
// `touches`, every call logged.
class FakeVibrationService : public Framework::Device::IVibrationService
{
public:
    bool Active() override { return active; }
    void SetActive(bool value) override
    {
        calls.Record("SetActive", value);
        active = value;
    }
    void LightTouch() override
    {
        calls.Record("LightTouch");
        ++touches;
    }
    void MediumVibration() override { calls.Record("MediumVibration"); }
    void NopeVibration() override { calls.Record("NopeVibration"); }

    bool active = true;
    int touches = 0;
    CallLog calls;
};

} // namespace Support::Fakes
