#pragma once

#include "Api/Firebase/ICrashlytics.h"

namespace Framework::Firebase
{

// The crash reporter wrapper over the SDK: no state of its own, every call goes straight to the
// SDK from the caller's thread.
class MobileCrashlytics final : public Drapo::Api::Firebase::ICrashlytics
{
public:
    bool IsCrashlyticsCollectionEnabled() const override;
    void SetIsCrashlyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& identifier) override;
    void Log(const std::string& message) override;
    void LogException(const std::exception_ptr& exception) override;
};

} // namespace Framework::Firebase
