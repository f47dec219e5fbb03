/*
 * Supplies the shared surroundings of the framework tests: temporary data folders, resets of
 * process-wide state, and fakes that write down what is asked of them. A data folder for the whole
 * run is set up before the first test, and a DataFolder object lays its own over it for one test.
 * The log and crash fakes guard their records with a mutex and hand out copies. The storage fakes
 * note a call before they look at their fail switch, so refused requests are listed as well, and
 * they report failure through the returned task.
 */
#include "Support/FrameworkTestSupport.h"

#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Messaging/BaseFirebaseMessaging.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Android/AndroidBridge.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseAuth.h"
#include "Platform/Sdk/Firebase/FirebaseMessaging.h"
#include "Platform/Sdk/Haptics/Vibration.h"
#include "Platform/Sdk/Notifications/NotificationCenter.h"
#include "Support/GlobalResets.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Support
{

namespace
{

// Every test of the framework runs with a data folder of this run, unless it makes its own, so
// that nothing a test logs or stores reaches the user's folder.
class RunDataFolder final : public testing::Environment
{
public:
    // GoogleTest calls this once, before the first test. The final 1 makes setenv replace a value
    // inherited from the shell, which could otherwise lead to a real folder.
    void SetUp() override
    {
        _folder = std::make_unique<TempFolder>();
        ::setenv("DRAPO_DATA_DIR", _folder->Path().c_str(), 1);
    }
    // The variable goes first and the folder after it, so the setting does not outlive the folder
    // it names.
    void TearDown() override
    {
        ::unsetenv("DRAPO_DATA_DIR");
        _folder.reset();
    }

private:
    std::unique_ptr<TempFolder> _folder;
};

// The call has to run before the tests start, and initialising a namespace-level variable does
// that; nothing reads the pointer. GoogleTest takes ownership of the object, so it must not be
// deleted here.
[[maybe_unused]] testing::Environment* const runDataFolder =
    testing::AddGlobalTestEnvironment(new RunDataFolder);

// Gathers the resets of components that keep their state in statics. One that gains such state
// needs its line here, or what a test leaves in it can reach the next test.
const GlobalReset frameworkReset{[]
                                 {
                                     Framework::Firebase::FirebaseServiceLocator::Reset();
                                     Platform::Sdk::Firebase::Crashlytics::Reset();
                                     Platform::Sdk::Firebase::FirebaseApp::Reset();
                                     Platform::Sdk::Firebase::FirebaseAnalytics::Reset();
                                     Platform::Sdk::Firebase::FirebaseMessaging::Reset();
                                     Platform::Sdk::Firebase::FirebaseAuth::Reset();
                                     Platform::Sdk::Haptics::Vibration::Reset();
                                     Platform::Sdk::AppsFlyer::AppsFlyer::Reset();
                                     Platform::Sdk::Notifications::NotificationCenter::Reset();
                                     Platform::Sdk::Android::AndroidRuntime::Reset();
                                     Framework::Messaging::BaseFirebaseMessaging::ResetProcessState();
                                 }};

// Turns a stored exception into type and message, for example "IOException: server unreachable",
// so tests can compare failures as plain text.
std::string Describe(const std::exception_ptr& exception)
{
    return Platform::VisitException(
        exception, [](const std::exception& e)
        { return Platform::ExceptionShortTypeName(e) + ": " + Platform::ExceptionMessage(e); });
}

// Makes the exception without throwing it, for the fakes to place in a task; their callers meet it
// when they look at the task's outcome.
std::exception_ptr Unreachable()
{
    return std::make_exception_ptr(Platform::IOException("server unreachable"));
}

} // namespace

// The variable's value is read from _folder, so _folder must be declared before _environment in
// the class. The body runs after both, when the new folder is already in force, and opens
// PlayerPrefs on it last.
DataFolder::DataFolder() : _environment("DRAPO_DATA_DIR", _folder.Path().string())
{
    Platform::Engine::Application::Reset();
    Platform::Sdk::Firebase::Crashlytics::Reset();
    Platform::Engine::PlayerPrefs::Open(_folder.Path());
}

// The body of a destructor runs before the members go, so PlayerPrefs closes while its folder and
// the variable are still in place.
DataFolder::~DataFolder()
{
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::Application::Reset();
    Platform::Sdk::Firebase::Crashlytics::Reset();
}

// Gives an empty text when no record was written, because ReadText treats a missing file that way.
std::string DataFolder::CrashRecords() const
{
    return ReadText(_folder.Path() / Platform::Sdk::Firebase::Crashlytics::RecordsFileName);
}

// A file that can't be opened yields an empty string and no error, so callers can't tell it from
// an empty file. Binary mode keeps line endings as they were written.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool FakeCrashlytics::IsCrashlyticsCollectionEnabled() const
{
    std::lock_guard lock(_mutex);
    return _collection;
}

// The state and its record change under one lock. Setting the value it already has adds a record
// too, so the list shows calls and not changes.
void FakeCrashlytics::SetIsCrashlyticsCollectionEnabled(bool enabled)
{
    std::lock_guard lock(_mutex);
    _collection = enabled;
    _calls.push_back(enabled ? "collection: on" : "collection: off");
}

void FakeCrashlytics::SetUserId(const std::string& identifier)
{
    std::lock_guard lock(_mutex);
    _calls.push_back("user: " + identifier);
}

void FakeCrashlytics::Log(const std::string& message)
{
    std::lock_guard lock(_mutex);
    _calls.push_back("log: " + message);
}

void FakeCrashlytics::LogException(const std::exception_ptr& exception)
{
    std::lock_guard lock(_mutex);
    // Kept as text, so the record does not hold on to the exception object.
    _calls.push_back("exception: " + Describe(exception));
}

// Returns a copy made under the lock, which a test can walk through while other threads go on
// logging.
std::vector<std::string> FakeCrashlytics::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

// The line is stored before the throw, so a test of a breaking handler can still see what reached
// it. The inner block ends the lock first; it protects the list and not the switch.
void RecordingHandler::LogFormat(Platform::LogType type, const Platform::ILogContext*,
                                 std::string_view format, std::span<const std::string> args)
{
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(std::string(Platform::LogTypeName(type)) + ": " +
                         Platform::FormatPlaceholders(format, args));
    }
    if (throwOnCall)
        throw Platform::InvalidOperationException("handler broke");
}

// The fixed prefix tells a logged exception from a formatted line, whose prefix is the name of its
// log type.
void RecordingHandler::LogException(const std::exception_ptr& exception, const Platform::ILogContext*)
{
    {
        std::lock_guard lock(_mutex);
        _lines.push_back("Exception: " + Describe(exception));
    }
    if (throwOnCall)
        throw Platform::InvalidOperationException("handler broke");
}

std::vector<std::string> RecordingHandler::Lines() const
{
    std::lock_guard lock(_mutex);
    return _lines;
}

Platform::Task<std::optional<std::string>> FakeReinstallProofStorage::Load(std::string key)
{
    calls.push_back("Load " + key);
    if (fail)
        return Platform::Task<std::optional<std::string>>::FromException(Unreachable());
    // Uses find because indexing would create an empty entry, and a later load would then answer
    // with an empty text instead of nothing.
    const auto it = values.find(key);
    return Platform::Task<std::optional<std::string>>::FromResult(
        it == values.end() ? std::nullopt : std::optional<std::string>(it->second));
}

// The record names the key and leaves the value out, so tokens do not appear in the list. A
// refused save changes no stored value.
Platform::Task<> FakeReinstallProofStorage::Save(std::string key, std::string value)
{
    calls.push_back("Save " + key);
    if (fail)
        return Platform::Task<>::FromException(Unreachable());
    values[key] = std::move(value);
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> FakeReinstallProofStorage::Delete(std::string key)
{
    calls.push_back("Delete " + key);
    if (fail)
        return Platform::Task<>::FromException(Unreachable());
    // Erasing a missing key does nothing, so deleting twice succeeds both times.
    values.erase(key);
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> FakeServerStorage::Save(std::optional<Drapo::Shared::Models::Storage::SaveToStorageRequest> request)
{
    requests.push_back("Save " + request->DeviceId.Get() + " " + request->Key.Get());
    if (fail)
        return Platform::Task<>::FromException(Unreachable());
    // Device and key together form the map key: "k" saved for device-A is not found for device-B.
    values[{request->DeviceId, request->Key}] = request->Value;
    return Platform::Task<>::CompletedTask();
}

// A missing entry is a successful answer whose Value was left unset; a faulted task is kept for
// the unreachable server.
Platform::Task<Drapo::Shared::Models::Storage::LoadFromStorageResponse>
FakeServerStorage::Load(std::optional<Drapo::Shared::Models::Storage::LoadFromStorageRequest> request)
{
    using Response = Drapo::Shared::Models::Storage::LoadFromStorageResponse;
    requests.push_back("Load " + request->DeviceId.Get() + " " + request->Key.Get());
    if (fail)
        return Platform::Task<Response>::FromException(Unreachable());
    Response response;
    if (const auto it = values.find({request->DeviceId, request->Key}); it != values.end())
        response.Value = it->second;
    return Platform::Task<Response>::FromResult(std::move(response));
}

Platform::Task<> FakeServerStorage::Delete(std::optional<Drapo::Shared::Models::Storage::DeleteFromStorageRequest> request)
{
    requests.push_back("Delete " + request->DeviceId.Get() + " " + request->Key.Get());
    if (fail)
        return Platform::Task<>::FromException(Unreachable());
    // Removes the entry of this device alone; the same key stored for another device stays.
    values.erase({request->DeviceId, request->Key});
    return Platform::Task<>::CompletedTask();
}

} // namespace Support
