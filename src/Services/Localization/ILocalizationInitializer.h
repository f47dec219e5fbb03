#pragma once

#include "Platform/Tasks/Task.h"

namespace Framework::Localization
{

// The boot step that brings the translation sheet up to date. Main thread only.
class ILocalizationInitializer
{
public:
    virtual ~ILocalizationInitializer() = default;

    // Downloads and applies the remote sheet when the one on the device is out of date. Never
    // fails: a failed download is logged and the texts in place stay.
    virtual Platform::Task<> Initialize() = 0;
};

} // namespace Framework::Localization
