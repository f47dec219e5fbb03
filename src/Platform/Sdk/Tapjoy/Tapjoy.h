#pragma once

// The offer network's SDK: the connection, the player's id, the currency balance and the
// placements whose content is the offer wall. This machine has no offer network, so the stand-in
// plays the network's part:
//
//   - `Connect` answers `ConnectAfter` later on the unscaled frame clock (connect success or
//     failure); `SetUserID` and `GetCurrencyBalance` answer on the next frame.
//   - A placement's `RequestContent` answers `RequestAfter` later: request success, then content
//     ready (its content is then available and ready); or a request failure; or a request
//     success without content; or nothing at all.
//   - `ShowContent` of a placement with content opens the offer wall: a top-most canvas of its own
//     that takes every tap (content show), with an "offer done" control and a close control.
//     "Offer done" reports the completed offer for the player's id to the network's server
//     (`PartnerUrl`), which credits the player on the game server. Close destroys the wall and
//     raises content dismiss; the content is used up until the next request.
//   - What each step does is the test switch's (`SetOutcome`).
//
// Main thread only. Nothing here throws into its caller; a failed report is a warning line (never
// holding the key). The calls and reports are recorded for whoever checks; `Reset` (test
// fixtures) forgets everything and ends what is pending.

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/SdkEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Sdk::Tapjoy
{

class TJPlacement;

// Test switch: the step that fails, if any.
enum class TapjoyOutcome
{
    Works,
    ConnectFails,  // connect failure
    UserIdFails,   // set-user-id failure
    RequestFails,  // placement request failure
    NoContent,     // request success, but no content is available
    NoAnswer,      // a content request is never answered
};

struct TapjoyOptions
{
    // The network's server: a completed offer is posted to PartnerUrl as {"userId"}. Empty:
    // nothing is reported.
    std::string PartnerUrl;
    Net::HttpClientOptions Http;
    TimeSpan ConnectAfter = TimeSpan::FromMilliseconds(500);
    TimeSpan RequestAfter = TimeSpan::FromMilliseconds(500);
    // The network has the offer wall cached: a new placement's content is available and ready at
    // once, without a request.
    bool ContentCached = false;
};

// What the application called and what the network was told, in order.
struct TapjoyRecords
{
    // Each call as "name(arguments)"; `Connect` without its key.
    std::vector<std::string> Calls;
    // The keys `Connect` was given.
    std::vector<std::string> AppKeys;
    // The reports of completed offers the network took, and the ones that failed.
    int Reported = 0;
    int FailedReports = 0;
};

// The SDK's events, raised on the main thread.
class TapjoyEvents
{
public:
    static SdkEvent<>& OnConnectSuccess();
    static SdkEvent<int, std::string>& OnConnectFailure();
    static SdkEvent<>& OnSetUserIDSuccess();
    static SdkEvent<std::string>& OnSetUserIDFailure();
    static SdkEvent<std::string, int>& OnGetCurrencyBalanceResponse();
    static SdkEvent<std::string>& OnGetCurrencyBalanceResponseFailure();
};

class TJPlacementEvents
{
public:
    static SdkEvent<std::shared_ptr<TJPlacement>>& OnRequestSuccess();
    static SdkEvent<std::shared_ptr<TJPlacement>, std::string>& OnRequestFailure();
    static SdkEvent<std::shared_ptr<TJPlacement>>& OnContentReady();
    static SdkEvent<std::shared_ptr<TJPlacement>>& OnContentShow();
    static SdkEvent<std::shared_ptr<TJPlacement>>& OnContentDismiss();
};

// A placement of the application; its content, once requested, is the offer wall.
class TJPlacement : public std::enable_shared_from_this<TJPlacement>
{
public:
    static std::shared_ptr<TJPlacement> CreatePlacement(const std::string& name);

    explicit TJPlacement(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    bool IsContentAvailable() const { return _available; }
    bool IsContentReady() const { return _ready; }
    void RequestContent();
    void ShowContent();

private:
    friend struct TJPlacementAccess;
    std::string _name;
    bool _available = false;
    bool _ready = false;
};

class Tapjoy
{
public:
    static void Connect(const std::string& appKey);
    static void SetUserID(const std::string& userId);
    static void GetCurrencyBalance();
    static bool IsConnected();

    static constexpr const char* CanvasName = "TapjoyOfferWallCanvas";
    static constexpr const char* DoneButtonName = "OfferDoneButton";
    // The currency the network keeps for the application.
    static constexpr const char* CurrencyName = "Gems";

    // Set before `Connect` (the composition root names the local server's partner address).
    static void SetOptions(TapjoyOptions options);
    static TapjoyOptions Options();

    // Test entries.
    static void SetOutcome(TapjoyOutcome outcome);
    static TapjoyRecords Records();
    // The offer wall is on screen now.
    static bool IsShowing();
    static void Reset();
};

} // namespace Platform::Sdk::Tapjoy
