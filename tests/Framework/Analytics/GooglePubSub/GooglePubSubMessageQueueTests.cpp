/*
 * Exercises the persistent message queue against the real preference store. Each message is stored
 * as JSON under a numbered key, and two more keys hold the first and last index in use. Tests add,
 * read and remove through a queue object and then look at the keys directly, or write the keys
 * first and see what a new queue makes of them. Reading never removes anything: a caller gets a
 * batch and then removes the slots it covered. Replacing the queue object while the store stays
 * plays the part of a restart.
 */
#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/Guid.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Support/FrameworkTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Framework::Analytics::GooglePubSub;
using Drapo::Api::Analytics::AnalyticsParameters;
using Platform::Engine::PlayerPrefs;
using testing::ElementsAre;

namespace
{

// An enum whose value is not its position, so the stored 2 shows that the number is written and
// not the name.
enum class Place
{
    Bank = 2,
};

// Puts the name into both the type and the properties, so a message can be recognised by either
// after a round trip.
GooglePubSubMessage Message(const std::string& name)
{
    GooglePubSubMessage message;
    message.event_type = name;
    message.event_properties = std::make_shared<AnalyticsParameters>();
    message.event_properties->Set("name", name);
    return message;
}

std::vector<std::string> Names(const GooglePubSubMessageBatch& batch)
{
    std::vector<std::string> names;
    for (const auto& message : batch.Messages)
        names.push_back(message.event_type);
    return names;
}

class GooglePubSubMessageQueueTest : public testing::Test
{
protected:
    // Every queue made here works on the same storage, so a second one sees what the first left
    // behind.
    std::unique_ptr<GooglePubSubMessageQueue> NewQueue()
    {
        return std::make_unique<GooglePubSubMessageQueue>(storage, logger);
    }
    // Gives nullopt for a key that is absent, which keeps a deleted index apart from a stored
    // zero.
    static std::optional<int> Stored(const char* key) { return PlayerPrefs::TryGetInt(key); }
    static bool Slot(int index) { return PlayerPrefs::HasKey(GooglePubSubMessageQueue::MessageKey(index)); }
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> lines;
        for (const auto& line : handler->Lines())
            if (line.starts_with("Warning"))
                lines.push_back(line);
        return lines;
    }
    // An omitted index leaves its key as it is and does not delete it, so a test that wants it
    // missing has to start from a cleared store.
    void StoreIndices(std::optional<int> first, std::optional<int> last)
    {
        if (first)
            PlayerPrefs::SetInt("GooglePubSub_FirstMessageIndex", *first);
        if (last)
            PlayerPrefs::SetInt("GooglePubSub_LastMessageIndex", *last);
    }

    Support::DataFolder data;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage =
        std::make_shared<Framework::Storage::PlayerPrefsStorage>(logger);
};

TEST_F(GooglePubSubMessageQueueTest, TheStoredFormIsTheEighteenMembersInOrderWithNullsAndTypedProperties)
{
    GooglePubSubMessage message = Message("bank_open");
    message.event_properties->Set("level", int32_t{7});
    // Above the 32-bit limit of 2147483647, so it would be cut if the property were narrowed.
    message.event_properties->Set("amount", int64_t{5000000000});
    message.event_properties->Set("ratio", 2.5f);
    message.event_properties->Set("on", true);
    message.event_properties->Set("place", Place::Bank);
    message.event_properties->Set("look", Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"));
    message.event_properties->Set("nothing", nullptr);
    message.event_properties->Set("ids", std::vector<int32_t>{1, 2});
    message.event_properties->Set("kinds", std::vector<std::string>{"a", "b"});
    message.event_properties->Set("amounts", std::vector<std::optional<int32_t>>{3, std::nullopt});
    message.session_id = -62135596800000;

    // Comparing the whole text pins names, order and types at once. Members that were not set are
    // still written, as an empty text or, for client_upload_time, as null.
    const std::string json = Platform::Text::Json::Serialize(message);
    EXPECT_EQ(
        json,
        R"({"event_type":"bank_open","event_properties":{"name":"bank_open","level":7,"amount":5000000000,)"
        R"("ratio":2.5,"on":true,"place":2,"look":"0f8fad5b-d9cb-469f-a165-70867728950e","nothing":null,)"
        R"("ids":[1,2],"kinds":["a","b"],"amounts":[3,null]},"client_upload_time":null,"client_event_time":"","ip_address":"",)"
        R"("language":"","device_type":"","device_model":"","device_manufacturer":"","platform":"","os":"",)"
        R"("version_name":"","session_id":-62135596800000,"insert_id":"","device_id":"","idfa":"","adid":"",)"
        R"("player_id":""})");

    // What the store gives back writes the very same text, which is what gets published.
    auto queue = NewQueue();
    // The properties come back from JSON with their types rebuilt, so an equal text means that
    // integers, floats, nulls and lists all survived the store.
    queue->Add(message);
    auto batch = queue->Get(1);
    ASSERT_EQ(batch.Messages.size(), 1u);
    EXPECT_EQ(Platform::Text::Json::Serialize(batch.Messages[0]), json);

    GooglePubSubMessage bare = Message("bare");
    // No map at all is different from an empty one: it has to come back as null and be written as
    // null.
    bare.event_properties = nullptr;
    queue->Add(bare);
    batch = queue->Get(2);
    ASSERT_EQ(batch.Messages.size(), 2u);
    EXPECT_EQ(batch.Messages[1].event_properties, nullptr);
    EXPECT_THAT(Platform::Text::Json::Serialize(batch.Messages[1]),
                testing::HasSubstr(R"("event_properties":null,)"));
}

TEST_F(GooglePubSubMessageQueueTest, KeysAndIndicesContinueAcrossARestartAndAnEmptiedQueueStartsAgainAtOne)
{
    auto queue = NewQueue();
    EXPECT_FALSE(queue->NotEmpty());
    // Add returns the number of queued messages. It equals the index here only because the
    // numbering began at one.
    EXPECT_EQ(queue->Add(Message("a")), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("GooglePubSub_Message_1"));
    EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 1);
    EXPECT_EQ(Stored("GooglePubSub_LastMessageIndex"), 1);
    EXPECT_EQ(queue->Add(Message("b")), 2);

    queue = NewQueue(); // the next run
    EXPECT_TRUE(queue->NotEmpty());
    // The new queue continues behind the stored last index. Starting again at one would overwrite
    // "a".
    EXPECT_EQ(queue->Add(Message("c")), 3);
    EXPECT_EQ(Stored("GooglePubSub_LastMessageIndex"), 3);
    EXPECT_THAT(Names(queue->Get(10)), ElementsAre("a", "b", "c"));

    // Asks for more than the three that are there. The surplus is ignored and the result is the
    // number left, 0.
    EXPECT_EQ(queue->Remove(10), 0);
    EXPECT_FALSE(Slot(1) || Slot(2) || Slot(3));
    // Emptying deletes the index keys too, which is why the next message gets slot 1 and not 4.
    EXPECT_FALSE(PlayerPrefs::HasKey("GooglePubSub_FirstMessageIndex"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GooglePubSub_LastMessageIndex"));
    EXPECT_EQ(queue->Add(Message("d")), 1);
    EXPECT_TRUE(Slot(1));
    queue = NewQueue();
    EXPECT_THAT(Names(queue->Get(10)), ElementsAre("d"));
}

TEST_F(GooglePubSubMessageQueueTest, GetReadsOldestFirstAndLeavesTheStoreAlone)
{
    auto queue = NewQueue();
    for (const char* name : {"a", "b", "c", "d"})
        queue->Add(Message(name));
    const std::string before = PlayerPrefs::GetString("GooglePubSub_Message_2");

    auto batch = queue->Get(10);
    EXPECT_THAT(Names(batch), ElementsAre("a", "b", "c", "d"));
    // Ten were asked for but only four slots exist, so the batch covers four.
    EXPECT_EQ(batch.CoveredSlots, 4);
    EXPECT_THAT(Names(queue->Get(2)), ElementsAre("a", "b"));
    EXPECT_TRUE(Slot(1) && Slot(2) && Slot(3) && Slot(4));
    EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 1);
    EXPECT_EQ(Stored("GooglePubSub_LastMessageIndex"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("GooglePubSub_Message_2"), before);
}

TEST_F(GooglePubSubMessageQueueTest, TheAddPastTheBoundDropsTheOldestOnceWithItsWarning)
{
    auto queue = NewQueue();
    // Fills the queue to exactly its limit. The thousandth message still fits, hence no warning
    // yet.
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(queue->Add(Message("m" + std::to_string(i))), i);
    EXPECT_TRUE(Warnings().empty());

    // One goes out and one comes in, so the count stays at 1000 while the indices run from 2 to
    // 1001: 1001 - 2 + 1 = 1000.
    EXPECT_EQ(queue->Add(Message("m1001")), 1000);
    EXPECT_THAT(
        Warnings(),
        ElementsAre("Warning: Google Pub/Sub Queue: Reached limit of 1000 messages, removing oldest"));
    EXPECT_FALSE(Slot(1));
    EXPECT_TRUE(Slot(2));
    EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 2);
    EXPECT_EQ(Stored("GooglePubSub_LastMessageIndex"), 1001);
    EXPECT_THAT(Names(queue->Get(1)), ElementsAre("m2"));
}

TEST_F(GooglePubSubMessageQueueTest, RemoveMovesTheHeadOrEmptiesTheQueue)
{
    // Indices 5 to 12 as an earlier run left them.
    StoreIndices(5, 12);
    // Slots 5 to 12 make eight messages. The queue is created only after they are written, so it
    // finds them as a restart would.
    for (int i = 5; i <= 12; ++i)
        PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(i),
                               Platform::Text::Json::Serialize(Message("m" + std::to_string(i))));
    auto queue = NewQueue();

    // Eight less three leaves five, and the head moves from 5 to 8. The last index does not
    // change.
    EXPECT_EQ(queue->Remove(3), 5);
    EXPECT_FALSE(Slot(5) || Slot(6) || Slot(7));
    EXPECT_TRUE(Slot(8));
    EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 8);
    EXPECT_THAT(Names(queue->Get(1)), ElementsAre("m8"));

    EXPECT_EQ(queue->Remove(0), 5) << "nothing to remove";
    EXPECT_EQ(queue->Remove(-3), 5) << "a negative count must not move the head back";
    EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 8);

    // Exactly the rest, slots 8 to 12. Reaching the end clears the indices as well, instead of
    // leaving a head of 13 behind a last index of 12.
    EXPECT_EQ(queue->Remove(5), 0);
    for (int i = 8; i <= 12; ++i)
        EXPECT_FALSE(Slot(i)) << i;
    EXPECT_FALSE(PlayerPrefs::HasKey("GooglePubSub_FirstMessageIndex"));
    EXPECT_EQ(queue->Remove(1), 0) << "an empty queue";
}

TEST_F(GooglePubSubMessageQueueTest, DamagedIndicesReadAsAnEmptyQueueThatStartsAgainAtOne)
{
    struct Case
    {
        const char* fault;
        std::optional<int> first;
        std::optional<int> last;
    };
    // Each row is a pair that cannot describe a range of slots, either by its order or because one
    // end is missing.
    const Case cases[] = {
        {"last below first", 7, 3},
        {"first missing", std::nullopt, 4},
        {"last missing", 2, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // Needed in each round, since StoreIndices skips an omitted index and the value of the row
        // before would stay.
        PlayerPrefs::DeleteAll();
        StoreIndices(c.first, c.last);
        auto queue = NewQueue();
        EXPECT_FALSE(queue->NotEmpty()) << c.fault;
        EXPECT_TRUE(queue->Get(10).Messages.empty()) << c.fault;
        // The new message replaces the damaged pair with 1 and 1, so the queue repairs itself at
        // the first Add.
        EXPECT_EQ(queue->Add(Message("x")), 1) << c.fault;
        EXPECT_EQ(Stored("GooglePubSub_FirstMessageIndex"), 1) << c.fault;
        EXPECT_EQ(Stored("GooglePubSub_LastMessageIndex"), 1) << c.fault;
    }
    PlayerPrefs::DeleteAll();
    StoreIndices(7, 3);
    // There is nothing to remove, but the call still clears the unusable indices.
    EXPECT_EQ(NewQueue()->Remove(10), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("GooglePubSub_FirstMessageIndex") ||
                 PlayerPrefs::HasKey("GooglePubSub_LastMessageIndex"))
        << "emptying a damaged queue deletes both indices";
}

TEST_F(GooglePubSubMessageQueueTest, AMissingSlotIsCoveredButGivesNothingAndACorruptOneFailsTheRead)
{
    auto queue = NewQueue();
    for (const char* name : {"a", "b", "c"})
        queue->Add(Message(name));
    // Leaves a hole in the middle while both indices stay at 1 and 3.
    PlayerPrefs::DeleteKey("GooglePubSub_Message_2");

    auto batch = queue->Get(10);
    EXPECT_THAT(Names(batch), ElementsAre("a", "c"));
    // Two messages but three slots. A caller has to remove by CoveredSlots: removing two, the
    // number of messages, would leave "c" queued and have it read again.
    EXPECT_EQ(batch.CoveredSlots, 3);
    // Takes away slot 1 and the hole at slot 2, so only slot 3 is left.
    EXPECT_EQ(queue->Remove(2), 1);
    EXPECT_THAT(Names(queue->Get(10)), ElementsAre("c")) << "slot 3 stays queued";

    // Broken JSON, a text where a number belongs, an object nested in a property, and an array in
    // place of a message.
    const char* corrupt[] = {"{not json", R"({"session_id":"soon"})", R"({"event_properties":{"a":{"b":1}}})",
                             "[1]"};
    for (const char* text : corrupt)
    {
        PlayerPrefs::SetString("GooglePubSub_Message_3", text);
        // The read fails as a whole instead of skipping the slot, and the stored text stays for a
        // later look.
        EXPECT_THROW(queue->Get(10), Platform::Text::JsonException) << text;
        EXPECT_EQ(PlayerPrefs::GetString("GooglePubSub_Message_3"), text) << "nothing is deleted";
    }
    // Valid JSON, so it does not throw like the texts above; the slot simply gives no message.
    PlayerPrefs::SetString("GooglePubSub_Message_3", "null");
    EXPECT_TRUE(queue->Get(10).Messages.empty()) << "a stored null is a missing message";
}

} // namespace
