/*
 * Plays the Android runtime in memory. One process-wide State holds the notification switch, the
 * failure switch and the intents started. The calls that can fail go through ThrowIfFailing before
 * they read or record anything there, while the test entries change the State directly.
 */
#include "Platform/Sdk/Android/AndroidBridge.h"

#include "Platform/Core/MainThread.h"

#include <fstream>

namespace Platform::Sdk::Android
{

namespace
{

struct State
{
    bool notificationsEnabled = true;
    bool failing = false;
    std::vector<Intent> started;
};

State& GetState()
{
    static State state;
    return state;
}

// The thread check comes first because State has no lock. For "startActivity" the message reads
// "java.lang.RuntimeException: startActivity failed".
void ThrowIfFailing(const char* call)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (GetState().failing)
        throw AndroidJavaException(std::string("java.lang.RuntimeException: ") + call + " failed");
}

} // namespace

Uri Uri::FromParts(const std::string& scheme, const std::string& schemeSpecificPart,
                   const std::optional<std::string>& fragment)
{
    ThrowIfFailing("Uri.fromParts");
    Uri uri;
    // Nothing is escaped: "package", "a.b" and no fragment give "package:a.b". A fragment that is
    // present but empty still adds the "#".
    uri._text = scheme + ":" + schemeSpecificPart + (fragment ? "#" + *fragment : std::string());
    return uri;
}

Intent::Intent(std::string action, Uri data) : _action(std::move(action)), _data(std::move(data))
{
    ThrowIfFailing("new Intent");
}

void Intent::AddCategory(std::string category)
{
    _categories.push_back(std::move(category));
}

void Intent::SetFlags(int flags)
{
    _flags = flags;
}

Context Activity::GetApplicationContext() const
{
    ThrowIfFailing("getApplicationContext");
    return {};
}

std::string Activity::GetPackageName() const
{
    ThrowIfFailing("getPackageName");
    return AndroidRuntime::PackageName;
}

void Activity::StartActivity(const Intent& intent) const
{
    ThrowIfFailing("startActivity");
    // Records a copy, so later changes to the caller's intent do not show here; a failing start
    // has already thrown and leaves no record.
    GetState().started.push_back(intent);
}

NotificationManagerCompat NotificationManagerCompat::From(const Context&)
{
    ThrowIfFailing("NotificationManagerCompat.from");
    return {};
}

bool NotificationManagerCompat::AreNotificationsEnabled() const
{
    ThrowIfFailing("areNotificationsEnabled");
    return GetState().notificationsEnabled;
}

Activity AndroidRuntime::CurrentActivity()
{
    ThrowIfFailing("currentActivity");
    return {};
}

std::string AndroidRuntime::Manufacturer()
{
    std::ifstream file("/sys/class/dmi/id/sys_vendor");
    std::string vendor;
    std::getline(file, vendor);
    // A file that cannot be read leaves the vendor empty, and the loop then does nothing.
    while (!vendor.empty() && (vendor.back() == ' ' || vendor.back() == '\n' || vendor.back() == '\r'))
        vendor.pop_back();
    return vendor;
}

void AndroidRuntime::SetNotificationsEnabled(bool enabled)
{
    GetState().notificationsEnabled = enabled;
}

void AndroidRuntime::SetFailing(bool failing)
{
    GetState().failing = failing;
}

std::vector<Intent> AndroidRuntime::StartedActivities()
{
    return GetState().started;
}

void AndroidRuntime::Reset()
{
    // Besides restoring both switches, this forgets the recorded intents.
    GetState() = State{};
}

} // namespace Platform::Sdk::Android
