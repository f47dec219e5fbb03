#pragma once

// The ad network's ad-quality SDK. The stand-in records what it is given and answers the
// configuration's callback on the next frame: success, or the failure a test set. A second
// `Initialize` is answered as the SDK answers it, with `AdQualityAlreadyInitialized`. Main
// thread only; nothing here throws into its caller.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::IronSource
{

enum class ISAdQualityInitError
{
    AdQualityAlreadyInitialized = 0,
    ExceptionOnInit = 1,
    IllegalAppKey = 2,
    IllegalUserId = 3,
};

enum class ISAdQualityLogLevel
{
    NONE = 0,
    ERROR = 1,
    WARNING = 2,
    INFO = 3,
    DEBUG = 4,
    VERBOSE = 5,
};

class ISAdQualityInitCallback
{
public:
    virtual ~ISAdQualityInitCallback() = default;

    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(ISAdQualityInitError error, const std::string& message) = 0;
};

struct ISAdQualityConfig
{
    std::string UserId;
    // Held until it has been answered.
    std::shared_ptr<ISAdQualityInitCallback> AdQualityInitCallback;
    ISAdQualityLogLevel LogLevel = ISAdQualityLogLevel::INFO;
    bool TestMode = false;
};

struct IronSourceAdQualityRecords
{
    // Each call as "Initialize(userId, logLevel, testMode)" or "ChangeUserId(userId)".
    std::vector<std::string> Calls;
    std::vector<std::string> AppKeys;
};

class IronSourceAdQuality
{
public:
    static void Initialize(const std::string& appKey, ISAdQualityConfig config);
    static void ChangeUserId(const std::string& userId);

    // Test entries: the failure the next starts answer (none: success), and the records.
    static void SetInitFailure(std::optional<ISAdQualityInitError> error, std::string message = {});
    static IronSourceAdQualityRecords Records();
    static void Reset();
};

} // namespace Platform::Sdk::IronSource
