#pragma once

// Helpers of the framework's tests: a private data folder per test, fakes of the contracts the
// framework calls (the crash reporter, the reinstall-proof and server stores), a log handler that
// records what it gets, and the crash reporter stand-in's records. Linking them also gives every
// test of this executable a data folder of its own run (so nothing is written to the user's
// folder) and puts the framework's process-wide state back around each test.

#include "Api/Firebase/ICrashlytics.h"
#include "Api/Server/IServerStorage.h"
#include "Framework/Storage/IReinstallProofStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/Tasks/Task.h"
#include "Support/Engine/EngineTestSupport.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Support
{

// A fresh data folder for the test: the application's persistent data path, the stored settings
// (opened there) and the crash reporter stand-in's records all live in it.
class DataFolder
{
public:
    DataFolder();
    ~DataFolder();

    const std::filesystem::path& Path() const { return _folder.Path(); }
    // The crash reporter stand-in's records so far ("" when none).
    std::string CrashRecords() const;

private:
    TempFolder _folder;
    ScopedEnvironment _environment;
};

// What a crash reporter was handed, in order: "user: id", "log: message", "exception: Type: message",
// "collection: on" / "collection: off". The collection switch starts off.
class FakeCrashlytics final : public Drapo::Api::Firebase::ICrashlytics
{
public:
    bool IsCrashlyticsCollectionEnabled() const override;
    void SetIsCrashlyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& identifier) override;
    void Log(const std::string& message) override;
    void LogException(const std::exception_ptr& exception) override;

    std::vector<std::string> Calls() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    bool _collection = false;
};

// A log handler that records "Type: text" lines ("Exception: <Type>: <message>" for exceptions),
// and can be told to throw.
class RecordingHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override;

    std::vector<std::string> Lines() const;
    bool throwOnCall = false;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

// The reinstall-proof store in memory, with the calls it got ("Load key", "Save key", "Delete
// key") and a switch that fails every call with an IOException "server unreachable".
class FakeReinstallProofStorage final : public Framework::Storage::IReinstallProofStorage
{
public:
    Platform::Task<std::optional<std::string>> Load(std::string key) override;
    Platform::Task<> Save(std::string key, std::string value) override;
    Platform::Task<> Delete(std::string key) override;

    std::map<std::string, std::string> values;
    std::vector<std::string> calls;
    bool fail = false;
};

// The server's storage in memory, kept per device identifier; records every request it got.
class FakeServerStorage final : public Drapo::Shared::IServerStorage
{
public:
    Platform::Task<> Save(std::optional<Drapo::Shared::Models::Storage::SaveToStorageRequest> request) override;
    Platform::Task<Drapo::Shared::Models::Storage::LoadFromStorageResponse>
    Load(std::optional<Drapo::Shared::Models::Storage::LoadFromStorageRequest> request) override;
    Platform::Task<> Delete(std::optional<Drapo::Shared::Models::Storage::DeleteFromStorageRequest> request) override;

    // (device id, key) → value.
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> requests;
    bool fail = false;
};

// The text of a file ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& path);

} // namespace Support
