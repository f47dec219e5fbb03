/*
 * Records each call made on the SDK in one static state and answers requests for conversion data
 * from a preset answer. `getConversionData` notes the request and starts the `Answer` coroutine,
 * which waits a frame, looks up the named object and calls its component. `Reset` restores the
 * defaults and advances a generation number, by which a waiting `Answer` sees that it is out of
 * date.
 */
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Sdk::AppsFlyer
{

namespace
{

struct State
{
    AppsFlyerRecords records;
    ConversionAnswer answer = ConversionAnswer::Data;
    std::string answerText = AppsFlyer::OrganicConversionData;
    // Answers that wait for their frame carry the generation of their request; a reset drops them.
    uint64_t generation = 0;
    AppsFlyerAndroid android;
};

State& GetState()
{
    static State state;
    return state;
}

// The answer reaches the object named in the request one frame later, as the SDK's reply would.
Task<> Answer(uint64_t generation, std::string objectName, ConversionAnswer answer, std::string text)
{
    co_await NextFrame();
    if (GetState().generation != generation)
        co_return;
    // The lookup happens after the wait, so what counts is the object that bears the name now, not
    // the one that bore it at the request.
    Engine::GameObject* target = Engine::GameObject::Find(objectName);
    auto* callbacks = target != nullptr ? target->GetComponent<IAppsFlyerConversionData>() : nullptr;
    if (callbacks == nullptr)
        co_return;
    if (answer == ConversionAnswer::Data)
        callbacks->onConversionDataSuccess(text);
    else
        callbacks->onConversionDataFail(text);
}

} // namespace

void AppsFlyerAndroid::setAndroidIdData(const std::string& androidId)
{
    GetState().records.AndroidIds.push_back(androidId);
}

void AppsFlyerAndroid::updateServerUninstallToken(const std::string& token)
{
    GetState().records.UninstallTokens.push_back(token);
}

void AppsFlyer::setIsDebug(bool isDebug)
{
    GetState().records.IsDebug = isDebug;
}

void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId)
{
    GetState().records.Initializations.emplace_back(devKey, appId);
}

void AppsFlyer::startSDK()
{
    ++GetState().records.StartCount;
}

void AppsFlyer::getConversionData(const std::string& objectName)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = GetState();
    state.records.ConversionDataRequests.push_back(objectName);
    // Even a request that gets no answer has been recorded by this point.
    if (state.answer == ConversionAnswer::Silence)
        return;
    // The answer and its text are copied at the request, so a later `SetConversionAnswer` changes
    // only later requests.
    Answer(state.generation, objectName, state.answer, state.answerText).Forget();
}

void AppsFlyer::sendEvent(const std::string& eventName,
                          const Text::OrderedMap<std::string, std::string>& eventValues)
{
    GetState().records.Events.push_back(SentEvent{eventName, eventValues});
}

void AppsFlyer::setCustomerUserId(const std::string& id)
{
    GetState().records.CustomerUserIds.push_back(id);
}

IAppsFlyerNativeBridge* AppsFlyer::instance()
{
    // Points into the static state, which `Reset` changes in place, so a caller may keep the
    // pointer across resets.
    return &GetState().android;
}

Text::JsonObject AppsFlyer::CallbackStringToDictionary(const std::string& text)
{
    try
    {
        Text::JsonValue value = Text::JsonValue::Parse(text);
        // Valid JSON of another kind, such as "[1,2]", parses without an exception but falls
        // through to the empty result.
        if (value.GetKind() == Text::JsonValue::Kind::Object)
            return std::move(value.AsObject());
    }
    catch (...)
    {
        // Not JSON: no members.
    }
    return {};
}

void AppsFlyer::SetConversionAnswer(ConversionAnswer answer, std::string text)
{
    GetState().answer = answer;
    GetState().answerText = std::move(text);
}

AppsFlyerRecords AppsFlyer::Records()
{
    return GetState().records;
}

void AppsFlyer::Reset()
{
    State& state = GetState();
    state.records = {};
    state.answer = ConversionAnswer::Data;
    state.answerText = OrganicConversionData;
    // Advanced, not cleared: a request made at generation 3 finds 4 after its frame and stops.
    // Going back to zero could let an old request match again.
    ++state.generation;
}

} // namespace Platform::Sdk::AppsFlyer
