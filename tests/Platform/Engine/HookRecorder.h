#pragma once

// A behaviour that writes every hook it receives to a shared log ("label.Hook"), with optional
// actions run inside its hooks, for the life-cycle tests.

#include "Platform/Engine/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EngineTests
{

struct HookLog
{
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    // The lines joined by blanks, then cleared.
    std::string Take()
    {
        std::string joined;
        for (const auto& line : lines)
            joined += (joined.empty() ? "" : " ") + line;
        lines.clear();
        return joined;
    }
};

class HookRecorder : public Platform::Engine::Behaviour
{
public:
    HookRecorder(std::shared_ptr<HookLog> log, std::string label)
        : _log(std::move(log)), _label(std::move(label))
    {
    }

    std::function<void()> onAwake;
    std::function<void()> onEnable;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    // LateUpdate is written to the log only when asked (it would double every frame's lines).
    bool recordLateUpdate = false;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override
    {
        if (recordLateUpdate)
            _log->Add(_label + ".LateUpdate");
    }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* hook, const std::function<void()>& action)
    {
        _log->Add(_label + "." + hook);
        if (action)
            action();
    }

    std::shared_ptr<HookLog> _log;
    std::string _label;
};

} // namespace EngineTests
