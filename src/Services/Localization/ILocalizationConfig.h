#pragma once

#include <string>

namespace Framework::Localization
{

// Whether the translation sheet on the device is out of date, and where the current one is.
// Main thread only.
class ILocalizationConfig
{
public:
    virtual ~ILocalizationConfig() = default;

    // The address to download the sheet from; empty until the remote setting arrived.
    virtual std::string Url() const = 0;
    // True when the remote sheet is newer than the one applied last, or when either version is
    // missing; false until the remote setting arrived.
    virtual bool IsDeprecated() const = 0;
    // Records that the remote sheet has been applied: its version (when it has one) is kept for
    // the next runs, and the sheet is no longer out of date.
    virtual void SetUpdated() = 0;
};

} // namespace Framework::Localization
