// The game client's cold boot to its first interactive screen, as a player starts it: the `drapo`
// executable as a child process per run (a fresh engine and container each time), headless and
// uncapped, against one `drapo-devserver` process that serves a catalogue of 20 000 clothes.
//
// - BM_Floor (in this process): what no boot can skip on a returning player's start: the hub
//   handshake, one `InitializeClient` round trip with the reply's decompression and reading, and
//   the checksums of the reply's seven checked sets (clothes, collections, colours, hair groups,
//   make-ups, stickers, styles), each compared with the server's.
// - BM_ReturningPlayerBoot: a copy of a returning player's data folder per run (a player past the
//   tutorial whose client has booted once and kept the catalogue, so that the boot reads the
//   stored sets and the start-up reply carries none of them), from the root scene's
//   activation to the start-up chain's blocker closed after the loader hid (the end of the step
//   "Closing ui blocker dialog"; the boot's end in a boot without that step). Reported: the
//   median, its ratio to the floor's median, the start-up scene's fill before the activation,
//   the frames and the longest frame from the activation to the boot's end, and each step's share
//   of the boot (its "⏱" line), printed once after the runs.
// - BM_ReturningPlayerBootEverySetInTheReply: the same with the stored sets taken out of the
//   copy, so that the start-up reply carries every set whole (as every boot did while the sets
//   were not kept) and the boot stores them again.
// - BM_FirstBoot: the same from an empty data folder against a server of its own, so that a new
//   player boots (through the tutorial list), to the boot's end.
//
// The times come from the client's own log in its data folder: the engine host's lines (the
// root scene's activation, the boot's end with its frames) and the boot's step lines.
//
//   cmake --preset release && cmake --build --preset release -j 4 --target bench_boot
//   build/release/bench/Boot/bench_boot

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "../Client/BenchLocator.h"
#include "Drapo/Client/HubrixClient.h"
#include "Drapo/Shared/Models/Users/Requests/InitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveOnboardingRequest.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/TokenStorage.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Tasks/FrameDriver.h"

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

constexpr int CatalogueClothes = 20000;

// A program started with its output in a file; stopped (SIGTERM) and waited for at the end.
class ChildProcess
{
public:
    ChildProcess(std::vector<std::string> arguments, const fs::path& output)
    {
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            throw std::runtime_error("could not start " + arguments[0]);
    }
    ~ChildProcess()
    {
        if (_pid > 0)
            kill(_pid, SIGTERM);
        Wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status, or -1 when it did not exit normally.
    int Wait()
    {
        if (_pid <= 0)
            return _status;
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return _status;
    }
    bool Running() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t _pid = -1;
    int _status = -1;
};

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The client's log: the files it writes into its data folder.
std::string ClientLog(const fs::path& dataFolder)
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.path().extension() == ".log")
            text += ReadText(entry.path());
    return text;
}

// One log line: its time of day in milliseconds, its level and its text (the tag and message).
struct LogLine
{
    double ms = 0;
    std::string level;
    std::string text;
};

std::vector<LogLine> LogLines(const std::string& log)
{
    static const std::regex line(R"((\d\d):(\d\d):(\d\d)\.(\d\d\d) +(\S+) +(.*))");
    std::vector<LogLine> lines;
    size_t start = 0;
    while (start < log.size())
    {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        std::smatch match;
        const std::string text = log.substr(start, end - start);
        if (std::regex_search(text, match, line))
            lines.push_back({((std::stod(match[1]) * 60 + std::stod(match[2])) * 60 + std::stod(match[3])) * 1000 +
                                 std::stod(match[4]),
                             match[5], match[6]});
        start = end + 1;
    }
    return lines;
}

// What one run of the client shows in its log.
struct BootFigures
{
    double startUpMs = 0;  // the run's start to the root scene's activation
    double bootMs = 0;     // the activation to the end measured (see the file's head)
    double bootEndMs = 0;  // the activation to the boot's end, as the host timed it
    int frames = 0;        // frames from the activation to the boot's end
    double longestFrameMs = 0;
    std::vector<std::pair<std::string, double>> steps; // each step's "⏱" figure, in order
    bool defaultPath = false;
};

BootFigures ReadRun(const std::string& log)
{
    static const std::regex active(R"(EngineHost: The root scene is active in frame \d+, ([\d.]+) ms)");
    static const std::regex ended(
        R"(EngineHost: The boot has ended in frame \d+: (\d+) frames and ([\d.]+) ms since the root scene's activation, the longest frame ([\d.]+) ms)");
    static const std::regex timed(R"(💽 Boot: ⏱ (\d+) ms$)");
    BootFigures figures;
    std::optional<double> activationAt;
    std::optional<double> blockerClosedAt;
    std::string lastStep;
    // A step's name is the boot's first line after a list's head or the step before it; the
    // boot's other lines are the steps' own.
    bool stepNext = false;
    for (const LogLine& line : LogLines(log))
    {
        std::smatch match;
        if (std::regex_search(line.text, match, active))
        {
            figures.startUpMs = std::stod(match[1]);
            activationAt = line.ms;
        }
        else if (std::regex_search(line.text, match, ended))
        {
            figures.frames = std::stoi(match[1]);
            figures.bootEndMs = std::stod(match[2]);
            figures.longestFrameMs = std::stod(match[3]);
        }
        else if (std::regex_search(line.text, match, timed))
        {
            figures.steps.emplace_back(lastStep, std::stod(match[1]));
            if (lastStep == "Closing ui blocker dialog" && activationAt && !blockerClosedAt)
                blockerClosedAt = line.ms;
            stepNext = true;
        }
        else if (line.text.rfind("💽 Boot: ", 0) == 0)
        {
            const std::string message = line.text.substr(std::string("💽 Boot: ").size());
            if (message == "Starting background sequence")
                figures.defaultPath = true;
            if (message == "Starting background sequence" || message.rfind("Application version: ", 0) == 0)
                stepNext = true;
            else if (message.rfind("⏱", 0) == 0 || message == "Main sequence successfully finished" ||
                     message == "Starting main boot sequence part")
                stepNext = false;
            else if (stepNext)
            {
                lastStep = message;
                stepNext = false;
            }
        }
        // What is still in flight when the run ends right after the boot (the tutorial path's
        // background start-up request) ends as cancelled: only errors until then count.
        if (line.level == "ERROR" && figures.frames == 0)
            throw std::runtime_error("the run logged an error: " + line.text);
    }
    if (!activationAt || figures.frames == 0)
        throw std::runtime_error("the run's log shows no activation or no end of the boot");
    figures.bootMs = blockerClosedAt ? *blockerClosedAt - *activationAt : figures.bootEndMs;
    return figures;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Environment
{
    fs::path folder = fs::temp_directory_path() / ("bench_boot." + std::to_string(getpid()));
    std::unique_ptr<ChildProcess> server;
    std::string baseUrl;
    std::string token; // the returning player's
    fs::path returningTemplate;
    int runs = 0;
    Platform::FrameDriver driver;
    double floorMs = 0;

    template <typename T> T Run(const Platform::Task<T>& task)
    {
        while (!task.IsCompleted())
            driver.RunFrame();
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

    // A local server on a free port keeping its players in `data`; its address.
    std::unique_ptr<ChildProcess> StartServer(const fs::path& data, std::string& address)
    {
        const fs::path serverLog = folder / (data.filename().string() + ".txt");
        auto process = std::make_unique<ChildProcess>(
            std::vector<std::string>{DRAPO_DEVSERVER_EXECUTABLE, "--port", "0", "--data-dir", data.string(),
                                     "--catalogue-clothes", std::to_string(CatalogueClothes)},
            serverLog);
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        std::smatch match;
        static const std::regex listening(R"(listening on (\d+))");
        std::string text;
        while (!std::regex_search(text = ReadText(serverLog), match, listening))
        {
            if (Clock::now() > deadline || !process->Running())
                throw std::runtime_error("drapo-devserver did not start: " + text);
            usleep(20'000);
        }
        address = "http://127.0.0.1:" + match[1].str();
        return process;
    }

    Environment()
    {
        Platform::MainThread::Bind();
        fs::remove_all(folder);
        fs::create_directories(folder);
        server = StartServer(folder / "devserver", baseUrl);

        // The returning player: a first run makes the guest and keeps its token; the server then
        // holds the tutorial's submitted look and end (steps 9 and 12); a second run boots past
        // the tutorial and keeps the catalogue. Its folder is copied for every measured run.
        returningTemplate = folder / "returning";
        RunClient(returningTemplate, baseUrl);
        Platform::Engine::PlayerPrefs::Open(returningTemplate);
        for (const std::string& url : {baseUrl, baseUrl + "/"})
            if (auto stored = Platform::Engine::PlayerPrefs::TryGetString(Framework::Storage::TokenStorage::TokenKey(url)))
                token = *stored;
        Platform::Engine::PlayerPrefs::Close();
        if (token.empty())
            throw std::runtime_error("the first run kept no token");
        {
            Drapo::Client::HubrixClient client{Drapo::Client::Bench::Locator()};
            Run(client.SetAccessToken(token));
            Run(client.Connect(baseUrl));
            Drapo::Shared::Models::Users::Requests::SaveOnboardingRequest request;
            request.OnboardingSteps = std::vector<OnboardingSteps>{OnboardingSteps::TutorialSubmitLook,
                                                                   OnboardingSteps::TutorialComplete};
            Run(client.SaveOnboardingSteps(request));
            Run(client.DisposeAsync());
        }
        RunClient(returningTemplate, baseUrl);
    }
    ~Environment()
    {
        server.reset();
        fs::remove_all(folder);
    }

    // One headless, uncapped run of the client on `data` to a few frames after its boot's end;
    // its log.
    std::string RunClient(const fs::path& data, const std::string& address)
    {
        const fs::path output = folder / ("client." + std::to_string(++runs) + ".txt");
        ChildProcess client({DRAPO_EXECUTABLE, "--headless", "--uncapped", "--server", address, "--data-dir",
                             data.string(), "--frames", "100000", "--frames-after-boot", "2"},
                            output);
        const int status = client.Wait();
        if (status != 0)
            throw std::runtime_error("drapo exited with status " + std::to_string(status) + ": " + ReadText(output));
        return ClientLog(data);
    }

    // A run on a fresh copy of the template (none: an empty folder), without its stored catalogue
    // sets when `dropStoredSets`; its log, without the template's earlier runs.
    BootFigures MeasuredRun(const std::optional<fs::path>& from, const std::string& address, bool dropStoredSets = false)
    {
        const fs::path data = folder / ("run." + std::to_string(runs));
        fs::remove_all(data);
        if (from)
        {
            fs::copy(*from, data, fs::copy_options::recursive);
            for (const auto& entry : fs::directory_iterator(data))
                if (entry.path().extension() == ".log")
                    fs::remove(entry.path());
        }
        if (from && dropStoredSets)
        {
            using Keys = Framework::Storage::LocalStorageKeys;
            Platform::Engine::PlayerPrefs::Open(data);
            for (const auto& field : Keys::Dictionaries::Fields())
            {
                Platform::Engine::PlayerPrefs::DeleteKey(field.Key);
                Platform::Engine::PlayerPrefs::DeleteKey(std::string(field.Key) + "Date");
            }
            Platform::Engine::PlayerPrefs::Save();
            Platform::Engine::PlayerPrefs::Close();
        }
        const std::string log = RunClient(data, address);
        fs::remove_all(data);
        return ReadRun(log);
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

void ReportSteps(const char* name, const std::vector<BootFigures>& runs)
{
    std::map<std::string, std::vector<double>> byStep;
    std::vector<std::string> order;
    for (const auto& run : runs)
        for (const auto& [step, ms] : run.steps)
        {
            if (!byStep.contains(step))
                order.push_back(step);
            byStep[step].push_back(ms);
        }
    std::vector<double> boots;
    for (const auto& run : runs)
        boots.push_back(run.bootEndMs);
    const double boot = Median(boots);
    std::fprintf(stderr, "%s: each step's median and share of the boot's end (%.1f ms):\n", name, boot);
    for (const auto& step : order)
    {
        const double ms = Median(byStep[step]);
        std::fprintf(stderr, "    %-60s %7.1f ms %5.1f %%\n", step.c_str(), ms, boot > 0 ? 100 * ms / boot : 0.0);
    }
}

// A failure (a server or client that does not start, a run that logs an error) ends the
// benchmark with its message instead of the whole program.
void Guarded(benchmark::State& state, void (*body)(benchmark::State&))
{
    try
    {
        body(state);
    }
    catch (const std::exception& e)
    {
        state.SkipWithError(e.what());
    }
}

void Floor(benchmark::State& state)
{
    auto& env = Env();
    const Drapo::Shared::Services::Implementations::HashValidator validator;
    std::vector<double> samples;
    for (auto _ : state)
    {
        const auto began = Clock::now();
        Drapo::Client::HubrixClient client{Drapo::Client::Bench::Locator()};
        env.Run(client.SetAccessToken(env.token));
        env.Run(client.Connect(env.baseUrl));
        auto reply = env.Run(client.InitializeClient(Drapo::Shared::Models::Users::Requests::InitializationRequest{}));
        const auto& response = *reply.Value();
        const auto& sync = response.SynchronizationData.Get();
        auto hashOf = [](const std::optional<Drapo::Shared::Models::Users::Bidirectional::HashDateModel>& entry)
        { return entry && entry->Hash() ? *entry->Hash() : std::string(); };
        const bool valid = validator.IsCacheValid(response.Clothes.Get(), response.AllClothesHash.value_or("")) &&
                           validator.IsCacheValid(response.Collections.Get(), hashOf(sync.Collections)) &&
                           validator.IsCacheValid(response.Colors.Get(), hashOf(sync.Colors)) &&
                           validator.IsCacheValid(response.HairGroups.Get(), hashOf(sync.HairGroups)) &&
                           validator.IsCacheValid(response.Makeups.Get(), hashOf(sync.Makeups)) &&
                           validator.IsCacheValid(response.Stickers.Get(), hashOf(sync.Stickers)) &&
                           validator.IsCacheValid(response.Styles.Get(), hashOf(sync.Styles));
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        if (!valid || response.Clothes.Get().size() != static_cast<size_t>(CatalogueClothes))
            state.SkipWithError("the reply's sets do not match the server's checksums");
        env.Run(client.DisposeAsync());
    }
    env.floorMs = Median(samples);
    state.counters["median_ms"] = env.floorMs;
}
void BM_Floor(benchmark::State& state)
{
    Guarded(state, Floor);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void ReportBoots(benchmark::State& state, const char* name, const std::vector<BootFigures>& runs)
{
    std::vector<double> boot, startUp, frames, longest, bootEnd;
    for (const auto& run : runs)
    {
        boot.push_back(run.bootMs);
        startUp.push_back(run.startUpMs);
        frames.push_back(run.frames);
        longest.push_back(run.longestFrameMs);
        bootEnd.push_back(run.bootEndMs);
    }
    const auto& env = Env();
    state.counters["median_ms"] = Median(boot);
    state.counters["vs_floor"] = env.floorMs > 0 ? Median(boot) / env.floorMs : 0;
    state.counters["startup_fill_ms"] = Median(startUp);
    state.counters["boot_end_ms"] = Median(bootEnd);
    state.counters["frames"] = Median(frames);
    state.counters["longest_frame_ms"] = Median(longest);
    ReportSteps(name, runs);
}

void ReturningPlayerRuns(benchmark::State& state, const char* name, bool dropStoredSets)
{
    auto& env = Env();
    std::vector<BootFigures> runs;
    for (auto _ : state)
    {
        runs.push_back(env.MeasuredRun(env.returningTemplate, env.baseUrl, dropStoredSets));
        if (!runs.back().defaultPath)
            state.SkipWithError("the returning player's boot did not take the default path");
    }
    ReportBoots(state, name, runs);
}
void ReturningPlayerBoot(benchmark::State& state)
{
    ReturningPlayerRuns(state, "BM_ReturningPlayerBoot", false);
}
void BM_ReturningPlayerBoot(benchmark::State& state)
{
    Guarded(state, ReturningPlayerBoot);
}
BENCHMARK(BM_ReturningPlayerBoot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void ReturningPlayerBootEverySetInTheReply(benchmark::State& state)
{
    ReturningPlayerRuns(state, "BM_ReturningPlayerBootEverySetInTheReply", true);
}
void BM_ReturningPlayerBootEverySetInTheReply(benchmark::State& state)
{
    Guarded(state, ReturningPlayerBootEverySetInTheReply);
}
BENCHMARK(BM_ReturningPlayerBootEverySetInTheReply)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void FirstBoot(benchmark::State& state)
{
    auto& env = Env();
    std::vector<BootFigures> runs;
    int tutorials = 0;
    for (auto _ : state)
    {
        // A server of its own: the shared one knows this device and would give it back its player.
        state.PauseTiming();
        std::string address;
        const fs::path serverData = env.folder / ("fresh." + std::to_string(env.runs));
        auto server = env.StartServer(serverData, address);
        state.ResumeTiming();
        runs.push_back(env.MeasuredRun(std::nullopt, address));
        tutorials += runs.back().defaultPath ? 0 : 1;
        state.PauseTiming();
        server.reset();
        fs::remove_all(serverData);
        state.ResumeTiming();
    }
    ReportBoots(state, "BM_FirstBoot", runs);
    state.counters["tutorial_runs"] = tutorials;
}
void BM_FirstBoot(benchmark::State& state)
{
    Guarded(state, FirstBoot);
}
BENCHMARK(BM_FirstBoot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
