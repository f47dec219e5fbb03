#pragma once

namespace Framework::Device
{

// Haptic feedback, played only while the player's vibration setting is on. Main thread only.
class IVibrationService
{
public:
    virtual ~IVibrationService() = default;

    // The player's setting; on until the player turns it off.
    virtual bool Active() = 0;
    virtual void SetActive(bool value) = 0;
    virtual void LightTouch() = 0;
    virtual void MediumVibration() = 0;
    virtual void NopeVibration() = 0;
};

} // namespace Framework::Device
