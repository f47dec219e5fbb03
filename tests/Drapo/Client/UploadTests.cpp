/*
 * Uploads look images of chosen sizes through the client and checks the chunks that the local
 * server records. UploadTest connects, signs in and registers a look awaiting its picture; each
 * test then sets an upload fault or a call delay where it needs one. An event recorder shows which
 * errors and new connections the client reported. Short confirmations are handled within one
 * upload, a lost connection leads to a second upload, and a bad digest, a refusal or a
 * cancellation ends the attempt.
 */
#include "ClientTestSupport.h"
#include "LookImageUpload.h"
#include "LookStore.h"
#include "Platform/Net/HubException.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/Net/LogCapture.h"

namespace ClientTests
{
namespace
{

using namespace Drapo::Client;
using DevServer::UploadFault;
using Drapo::Shared::Models::Rewards::Requests::UploadLookModel;

// Builds an upload with a repeating byte pattern: index 0 gives 3, index 1 gives 10, index 36
// gives 255 and index 37 wraps to 6. Neighbouring bytes differ, so an image shifted by one byte
// has other content.
UploadLookModel Look(size_t bytes)
{
    std::vector<uint8_t> image(bytes);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 7 + 3) & 0xFF);
    UploadLookModel model;
    // The identifier is fixed so that each model made here matches the one look registered in
    // ConnectAsPlayer.
    model.LookId = Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    model.ImageModel.Edit().SetContent(image);
    return model;
}

class UploadTest : public HubrixTest
{
protected:
    DevServer::UploadSwitches& Uploads() { return Server().Uploads(); }

    // The order matters: signing in needs the connection, and registering the look needs the
    // player's token. Look(0) is built only for its identifier.
    void ConnectAsPlayer()
    {
        Connect();
        playerToken = SignInAsNewPlayer();
        Server().Looks().AddAwaitingPicture(playerToken, Look(0).LookId);
    }

    // Kept so that a test can take the token away from the client and give it back.
    std::string playerToken;
};

TEST_F(UploadTest, TheImageGoesOutInConfirmedChunksFromWhereTheServerSaysItHoldsIt)
{
    ConnectAsPlayer();
    struct Case
    {
        const char* name;
        size_t bytes;
        std::optional<UploadFault> fault;
        std::vector<size_t> chunks;
    };
    // Full chunks are 32768 bytes: 100,000 is three of them and 1696. With a smaller offset the
    // server holds 16384 after the first chunk, then 49152 and 81920, which leaves 18080.
    const Case cases[] = {
        {"100 000 bytes", 100'000, std::nullopt, {32768, 32768, 32768, 1696}},
        {"exactly two chunks, no empty third", 65'536, std::nullopt, {32768, 32768}},
        {"an empty image sends nothing", 0, std::nullopt, {}},
        // The server keeps half of the first chunk: the client goes on from there.
        {"a smaller offset", 100'000, UploadFault::SmallerOffset, {32768, 32768, 32768, 18080}},
        // The server drops the second chunk: the client sends it again.
        {"a repeated offset", 100'000, UploadFault::RepeatedOffset, {32768, 32768, 32768, 32768, 1696}},
        // A confirmation that is not an integer is ignored with a warning.
        {"a confirmation without an offset", 40'000, UploadFault::NonIntegerConfirmation, {32768, 7232}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one connection and one server, so the counts and the fault of the
        // previous case must go first.
        Uploads().Reset();
        if (c.fault)
            Uploads().Next(*c.fault);
        // A new capture for each case, so a warning can only come from this upload.
        Support::LogCapture log;
        EventRecorder events(*client, server.BaseUrl() + "hub");
        Await(client->UploadLookImage(Look(c.bytes), {}));
        // A corrected offset is dealt with inside the running upload; it does not start another
        // one.
        EXPECT_EQ(Uploads().Uploads(), 1);
        EXPECT_EQ(Uploads().LastChunks(), c.chunks);
        EXPECT_TRUE(events.errors.empty());
        bool warned = log.Text().find("A ChunkReceived confirmation without an integer offset is ignored.") !=
                      std::string::npos;
        // A case without a fault compares unequal here, so exactly one case may warn.
        EXPECT_EQ(warned, c.fault == UploadFault::NonIntegerConfirmation);
    }
}

TEST_F(UploadTest, ADigestThatIsNotExactlyTheClientsFailsTheUploadOnce)
{
    ConnectAsPlayer();
    // The lower-case form differs from the expected digest only in its letters' case, which shows
    // that the comparison is exact.
    for (UploadFault fault : {UploadFault::LowerCaseDigest, UploadFault::WrongDigest})
    {
        Uploads().Reset();
        Uploads().Next(fault);
        EventRecorder events(*client, server.BaseUrl() + "hub");
        auto failure = FailureOf(client->UploadLookImage(Look(1000), {}));
        ASSERT_NE(Platform::TryGetException<Platform::InvalidOperationException>(failure), nullptr);
        // A position of 0 means the message starts with this text; the digests that follow are not
        // spelled out.
        EXPECT_EQ(MessageOf(failure).rfind("Invalid hash. Expected: ", 0), 0u) << MessageOf(failure);
        // A digest mismatch is final: the image is not sent a second time.
        EXPECT_EQ(Uploads().Uploads(), 1);
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.errors[0].Method(), "UploadLookImage");
        EXPECT_EQ(events.errors[0].Message(), "Failed to upload image at " + server.BaseUrl() + "hub: " +
                                                  MessageOf(failure));
    }
}

TEST_F(UploadTest, AConnectionLostMidUploadIsReopenedOnceAndTheWholeImageSentAgain)
{
    ConnectAsPlayer();
    Uploads().Next(UploadFault::Drop, 40'000);
    EventRecorder events(*client, server.BaseUrl() + "hub");
    Await(client->UploadLookImage(Look(100'000), {}));
    // The count includes the dropped attempt, while the chunks are those of the second one, which
    // starts again from the first byte.
    EXPECT_EQ(Uploads().Uploads(), 2);
    EXPECT_EQ(Uploads().LastChunks(), (std::vector<size_t>{32768, 32768, 32768, 1696}));
    // The recorder keeps the message template, so {url} stands in the line as it is.
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "info: Starting new Hubrix connection at {url}"), 1);
    EXPECT_TRUE(events.errors.empty());
    EXPECT_TRUE(client->Connected());
}

TEST_F(UploadTest, ARefusalOrACancellationEndsTheUploadInsteadOfWaitingForAConfirmation)
{
    ConnectAsPlayer();
    {
        Uploads().Next(UploadFault::Refuse);
        EventRecorder events(*client, server.BaseUrl() + "hub");
        auto failure = FailureOf(client->UploadLookImage(Look(100'000), {}));
        ASSERT_NE(Platform::TryGetException<Platform::Net::HubException>(failure), nullptr);
        EXPECT_EQ(MessageOf(failure), "The upload was refused by the fault switch.");
        // The refusal is reported once and, as the next check shows, is not taken for a lost
        // connection.
        EXPECT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "info: Starting new Hubrix connection at {url}"),
                  0);
    }
    {
        // Without a player token the server refuses as for any player call.
        Await(client->SetAccessToken(std::nullopt));
        auto failure = FailureOf(client->UploadLookImage(Look(10), {}));
        EXPECT_NE(MessageOf(failure).find("unauthorized"), std::string::npos);
        EXPECT_TRUE(client->Connected());
        // The cancellation below needs an accepted upload, so the player's token goes back first.
        Await(client->SetAccessToken(playerToken));
    }
    {
        // Every confirmation waits; the token ends the upload inside the cancelling call (the
        // invocation is left to the server, so this is the test's last upload).
        Operations().Switches("UploadLookImageWithChannel").SetDelay(std::chrono::milliseconds(200));
        Platform::CancellationTokenSource cancellation;
        auto upload = client->UploadLookImage(Look(100'000), cancellation.Token());
        // Two frames let the upload get under way; the delay keeps its confirmation back.
        Support::PumpFrames(loop, 2);
        EXPECT_FALSE(upload.IsCompleted());
        cancellation.Cancel();
        // Checked with no pumping in between, so the upload must have ended within Cancel itself.
        EXPECT_TRUE(upload.IsCanceled());
    }
}

TEST_F(UploadTest, WithoutAConnectionTheUploadFailsAtOnceAndReportsNothing)
{
    EventRecorder events(*client, "");
    auto upload = client->UploadLookImage(Look(10), {});
    // No frame has been pumped, so the failure must be there as soon as the call returns.
    ASSERT_TRUE(upload.IsCompleted());
    EXPECT_EQ(MessageOf(upload.Exception()), "No Hubrix hub connection available. Did you call Connect method?");
    EXPECT_TRUE(events.lines.empty());
}

} // namespace
} // namespace ClientTests
