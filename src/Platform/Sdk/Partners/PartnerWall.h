#pragma once

// What the offer and survey partners' stand-ins share: their full-screen wall and the report of
// a completed offer or survey to the partner's server.
//
//   - `PartnerWall::Build` draws a wall as a top-most canvas of its own that takes every tap: a
//     title, a body, a "done" control (the player completes the offer or survey) and a close
//     control. The controls call the given actions, which must hold only state that outlives
//     the canvas (a stand-in's static state).
//   - `PartnerReport` posts {"userId":"<id>"} to the partner's completion address, the way the
//     partner's own server hears of a completed offer; the partner then credits the player on
//     the game server. It never logs the address's query or the body.
//
// Main thread only.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Sdk::Partners
{

struct PartnerWallTexts
{
    std::string Title;
    std::string Body;
    std::string DoneCaption;
    // The body once the done control was tapped.
    std::string DoneBody;
};

// A wall on screen: its canvas (destroy it to close the wall) and the body's label.
struct PartnerWallParts
{
    Engine::Ref<Engine::GameObject> Canvas;
    Engine::Ref<Engine::Label> Body;
};

class PartnerWall
{
public:
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr int SortingOrder = 32000;

    // The wall `canvasName`, its done control named `doneButtonName`. The canvas is kept across
    // scene loads until destroyed.
    static PartnerWallParts Build(const std::string& canvasName, const std::string& doneButtonName,
                                  const PartnerWallTexts& texts, std::function<void()> onDone,
                                  std::function<void()> onClose);
};

// Posts a completed offer's or survey's report to `url` over `http` (held until the answer);
// true once the partner took it (a 2xx answer). A failure is a warning line under `logTag` naming
// the status or the error only.
Task<bool> PartnerReport(std::shared_ptr<Net::HttpClient> http, std::string url, std::string userId,
                         std::string logTag, CancellationToken token);

} // namespace Platform::Sdk::Partners
