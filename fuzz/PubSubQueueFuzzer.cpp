// The analytics queue's stored messages: each is a JSON text in the engine's stored settings,
// which the disk may hand back damaged or written by another version. Reading a batch gives the
// messages or JsonException (and nothing is deleted); a message that reads writes a text that
// reads back to the same text (what is published is what was stored); removing what a read
// covered empties the queue, missing slots included.

#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Support/FuzzSupport.h"

#include <string>

namespace
{

using Framework::Analytics::GooglePubSub::GooglePubSubMessage;
using Framework::Analytics::GooglePubSub::GooglePubSubMessageQueue;
using Platform::Engine::PlayerPrefs;
namespace Json = Platform::Text::Json;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::MainThread::Bind();
    Fuzz::SilenceDefaultLogger();
    PlayerPrefs::Open(Fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::AsText(data, size);
    // Slots 1 and 3 hold the input, slot 2 is missing.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("GooglePubSub_FirstMessageIndex", 1);
    PlayerPrefs::SetInt("GooglePubSub_LastMessageIndex", 3);
    PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(1), text);
    PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(3), text);

    auto storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());
    GooglePubSubMessageQueue queue(storage, Platform::DefaultLoggerShared());
    try
    {
        auto batch = queue.Get(10);
        Fuzz::Require(batch.CoveredSlots == 3, "a read covered other slots than the queue holds");
        for (const auto& message : batch.Messages)
        {
            const std::string written = Json::Serialize(message);
            Fuzz::Require(Json::Serialize(Json::Deserialize<GooglePubSubMessage>(written)) == written,
                          "a stored message does not write back to the text it reads from");
        }
        Fuzz::Require(queue.Remove(batch.CoveredSlots) == 0 && !queue.NotEmpty(),
                      "removing what a read covered left messages queued");
    }
    catch (const Platform::Text::JsonException&)
    {
        Fuzz::Require(PlayerPrefs::GetString(GooglePubSubMessageQueue::MessageKey(1)) == text,
                      "a failed read changed the stored message");
    }
    return 0;
}
