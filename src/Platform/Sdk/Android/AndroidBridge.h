#pragma once

#include "Platform/Core/Exceptions.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::Android
{

// A failure of a call into the Android runtime.
PLATFORM_DECLARE_EXCEPTION(AndroidJavaException, Exception, "Platform.Android.AndroidJavaException",
                           "A call into the Android runtime failed.");

// The engine's bridge to the Android runtime, as far as the client uses it: the current activity
// with its application context and package, the notification settings of the application, the
// activities it starts, and the device maker. This machine has no Android runtime: the
// notification switch is a test's (on by default), a failure switch makes every call throw
// AndroidJavaException, the intents started are recorded, and no advertising id is offered.
// Main thread only.

class Context
{
};

class Uri
{
public:
    // "scheme:schemeSpecificPart[#fragment]".
    static Uri FromParts(const std::string& scheme, const std::string& schemeSpecificPart,
                         const std::optional<std::string>& fragment);
    const std::string& ToString() const { return _text; }

private:
    std::string _text;
};

class Intent
{
public:
    static constexpr int FlagActivityNewTask = 268435456;

    Intent(std::string action, Uri data);
    void AddCategory(std::string category);
    void SetFlags(int flags);

    const std::string& Action() const { return _action; }
    const Uri& Data() const { return _data; }
    const std::vector<std::string>& Categories() const { return _categories; }
    int Flags() const { return _flags; }

private:
    std::string _action;
    Uri _data;
    std::vector<std::string> _categories;
    int _flags = 0;
};

class Activity
{
public:
    Context GetApplicationContext() const;
    std::string GetPackageName() const;
    void StartActivity(const Intent& intent) const;
};

class NotificationManagerCompat
{
public:
    static NotificationManagerCompat From(const Context& context);
    bool AreNotificationsEnabled() const;
};

class AndroidRuntime
{
public:
    static constexpr const char* PackageName = "com.drapo.client";

    // The engine's current activity.
    static Activity CurrentActivity();
    // `Build.MANUFACTURER`: the machine's vendor where the system tells it, else empty.
    static std::string Manufacturer();

    // Test entries.
    static void SetNotificationsEnabled(bool enabled);
    static void SetFailing(bool failing);
    static std::vector<Intent> StartedActivities();
    static void Reset();
};

} // namespace Platform::Sdk::Android
