#pragma once

namespace Drapo::ApplicationLayer::Loading
{

// Whether a failed boot may show the critical-error dialog, and whether that dialog offers the
// reinstall screen rather than the restart screen. Main thread only.
class ILoadingErrorFlowService
{
public:
    virtual ~ILoadingErrorFlowService() = default;

    // No side effect: true without a remote setting, else the setting's switch.
    virtual bool CanShowDialog() const = 0;
    // Counts one failure on every read: true on every n-th counted failure of a run of failures
    // that follow each other within the quiet time.
    virtual bool CanShowDeleteDialog() = 0;
    // Writes the counter to the device's stored settings.
    virtual void SaveData() = 0;
};

} // namespace Drapo::ApplicationLayer::Loading
