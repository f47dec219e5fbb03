// The look submission: the route by the upload flag and the connection, the upload's report, a
// failed upload that keeps the server's reply, the failure log, the command that gathers the
// look and sets the profile's default dress-up, and the command that marks a challenge viewed.

#include "API/RecordingLog.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Device/NullMemoryInfoService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Rx/TaskObservable.h"
#include "Services/Challenges/LookChallengeViewCommand.h"
#include "Services/Challenges/SubmitLookCommand.h"
#include "Services/Challenges/SubmitLookService.h"
#include "Services/DressUp/Look.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/ChallengeScreen/FakeServerChallenges.h"
#include "Support/Fakes/Client/FakeApiProvider.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/DressUp/FakeImageCache.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Challenges::SubmitLookCommand;
using Drapo::ApplicationLayer::Challenges::SubmitLookService;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using testing::HasSubstr;
using testing::Not;

namespace Bidirectional = Drapo::Shared::Models::Dressup::Bidirectional;

// The one id the fake server hands out for a submitted look. The tests look for it again in the
// reply, in the picture upload and in the upload's report, so a mismatch anywhere along that path
// shows.
const Platform::Guid LookId = Platform::Guid::Parse("6f1c2a7e-0d3b-4c59-9a8e-2b7d4e1f0a11");

// Two of the readings throw while the total still answers. One log line can therefore show that a
// failed reading costs its own part and leaves its neighbour intact.
class MemoryThatFails final : public Framework::Device::IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override { throw Platform::InvalidOperationException("no disk"); }
    std::string GetUnusedRam() override { throw Platform::InvalidOperationException("no memory"); }
    std::string GetTotalReservedRam() override { return "512 Mb"; }
};

// Everything a direct SaveAsync call needs, with each collaborator a public member. A test changes
// the fakes first and calls Save afterwards. It is a plain struct rather than a test fixture so
// that a loop can create a fresh one for each case.
struct Submission
{
    Submission()
    {
        server->submitReply.LookId = LookId;
        challenge.Id = 31;
        look.Add(std::make_shared<const Bidirectional::ShortClothesModel>([] {
            Bidirectional::ShortClothesModel item;
            item.Id = 5;
            item.SubCategoryId = 1;
            return item;
        }()));
    }

    // Builds the service from whatever the members hold at this moment, so replacing a member such
    // as memory has to happen before the call. The first argument, the command executor, is null
    // because these tests enter at SaveAsync; CommandRun supplies a real one. The server fake
    // fills two parameters, so submissions and uploads are recorded on the same object.
    std::shared_ptr<SubmitLookService> Service()
    {
        return std::make_shared<SubmitLookService>(nullptr, server, server, flags, logger, events, memory,
                                                   reachability, api);
    }

    // The service is kept in a member so that it lives as long as the Submission and not just
    // until this call returns. The result is the service's own task, which lets a test examine a
    // fault instead of having it thrown here.
    Platform::Task<Drapo::Shared::Models::Events::SubmitChallengeLookEvents> Save()
    {
        service = Service();
        return service->SaveAsync(challenge, look, picture);
    }

    std::shared_ptr<Support::Fakes::FakeServerChallenges> server = std::make_shared<Support::Fakes::FakeServerChallenges>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    // Replaceable through the interface type: this default makes the log read "N/A", and another
    // test swaps in readings that throw.
    std::shared_ptr<Framework::Device::IMemoryInfoService> memory =
        std::make_shared<Framework::Device::NullMemoryInfoService>();
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<Support::Fakes::FakeApiProvider> api = std::make_shared<Support::Fakes::FakeApiProvider>();
    // Must stay declared above log and logger: members are initialised in declaration order, and
    // those two copy the halves of this pair. The logger goes into the service, while the log is
    // what the tests read.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> recorded =
        ServiceTests::RecordingLog::Make();
    std::shared_ptr<ServiceTests::RecordingLog> log = recorded.first;
    std::shared_ptr<Platform::ILogger> logger = recorded.second;
    std::shared_ptr<SubmitLookService> service;
    ChallengeModel challenge;
    ::Network::Data::Look look;
    // 3 000 bytes of a picture, recognisable in any text that would hold it.
    std::string picture = Platform::Crypto::Base64Encode(std::string(2998, 'x') + "MK");
};

// The picture travels by exactly one route. It is either uploaded separately after the look was
// accepted, or sent inside the look as LookIcon.
TEST(SubmitLookServiceTest, UploadsThePictureAfterTheLookOnlyWithTheFlagOverTheHub)
{
    struct Case
    {
        bool flag;
        // Empty stands for having no connection at all, which must behave like a connection of
        // another kind and not like the hub.
        std::optional<std::string> connection;
        bool uploads;
    };
    // Only the first row meets both conditions. The others remove one at a time: another
    // connection, no connection, then the flag.
    const Case cases[] = {
        {true, "Hubrix", true},
        {true, "Rest", false},
        {true, std::nullopt, false},
        {false, "Hubrix", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.flag ? "flag on, " : "flag off, ") + c.connection.value_or("no connection"));
        // A new Submission per row starts with empty records, so the counts below belong to this
        // row alone.
        Submission s;
        s.flags->uploadLookImage = c.flag;
        s.api->connection = c.connection;
        auto task = s.Save();
        // The fakes answer at once, so the task is already finished when Save returns and no
        // waiting is needed. The assertion has to precede Result, which is read next.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result().LookId, LookId);
        ASSERT_EQ(s.server->submitted.size(), 1u);
        const auto& sent = s.server->submitted[0];
        EXPECT_EQ(sent.ChallengeId, 31);
        if (c.uploads)
        {
            // With a separate upload the look must leave without its icon, or the picture would be
            // sent twice.
            EXPECT_FALSE(sent.LookIcon.has_value());
            ASSERT_EQ(s.server->uploads.size(), 1u);
            // This id exists only in the server's reply to the submission, so a matching upload
            // proves that it was made after that reply and from it.
            EXPECT_EQ(s.server->uploads[0].LookId, LookId);
            EXPECT_EQ(s.server->uploads[0].ImageModel->Base64Content, s.picture);
            EXPECT_EQ(s.events->calls.Count("TrackUploadingImageLook"), 1);
        }
        else
        {
            ASSERT_TRUE(sent.LookIcon.has_value());
            EXPECT_EQ(sent.LookIcon->Base64Content, s.picture);
            EXPECT_TRUE(s.server->uploads.empty());
            EXPECT_EQ(s.events->calls.Count("TrackUploadingImageLook"), 0);
        }
        // Choosing the route without the upload is a normal outcome and must not be logged as an
        // error.
        EXPECT_TRUE(s.log->Of("Error").empty());
    }
}

// Time moves only inside the upload, so the reported 1500 is the upload's own duration in
// milliseconds. The size is that of the decoded picture: 2998 + 2 = 3000 bytes, although the
// Base64 text that is sent has 4000 characters.
TEST(SubmitLookServiceTest, ReportsTheUploadsDurationTheDecodedSizeAndTheLookId)
{
    auto clock = std::make_shared<Platform::Engine::VirtualWallClock>(Platform::DateTime(2026, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc));
    // Installed before the service runs, so that the durations it measures come from the virtual
    // clock.
    Support::ScopedWallClock scoped(clock);
    Submission s;
    s.flags->uploadLookImage = true;
    // The fake calls this while handling the upload, which places the advance between the start
    // and the end of the measured span. The captured clock is declared before the Submission and
    // so outlives it.
    s.server->onUpload = [&clock] { clock->Advance(Platform::TimeSpan::FromMilliseconds(1500)); };
    auto task = s.Save();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(s.events->calls.Of("TrackUploadingImageLook"),
              std::vector<std::string>{"TrackUploadingImageLook(1500, 3000, " + LookId.ToString() + ")"});
}

// By the time the upload fails the server has already accepted the look. The caller must still
// receive that reply, including the reward it has to claim, so the upload's exception ends in the
// log and not in the task.
TEST(SubmitLookServiceTest, AFailedUploadIsLoggedAndTheAcceptedReplyStillReturned)
{
    Submission s;
    // The connection keeps the fake's default, which has to be the uploading one for the callback
    // below to run at all.
    s.flags->uploadLookImage = true;
    s.server->submitReply.StreakRewardIdToClaim = 4;
    s.server->onUpload = [] { throw Platform::TimeoutException("the upload timed out"); };
    auto task = s.Save();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted());
    // The value 4 was set on the fake's reply, so finding it here shows that the reply itself came
    // back and not an empty substitute.
    EXPECT_EQ(task.Result().StreakRewardIdToClaim, 4);
    // The report describes a finished upload, so a failed one sends none.
    EXPECT_EQ(s.events->calls.Count("TrackUploadingImageLook"), 0);
    const auto errors = s.log->Of("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("An error occurred in method: the upload timed out"));
}

// When the submission itself fails, the service writes one error that gathers the device state,
// the request duration and the model, and then passes the failure on. The order of the parts is
// checked as well as their presence.
TEST(SubmitLookServiceTest, AFailedSubmissionWritesTheEightPartsInOrderWithoutThePicture)
{
    // Nothing advances this clock, which fixes the request duration in the expected text at 0 ms.
    auto clock = std::make_shared<Platform::Engine::VirtualWallClock>(Platform::DateTime(2026, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc));
    Support::ScopedWallClock scoped(clock);
    Submission s;
    s.server->submitError = std::make_exception_ptr(Platform::InvalidOperationException("look refused"));
    s.reachability->reachable = false;
    auto task = s.Save();
    ASSERT_TRUE(task.IsFaulted());
    // Logging must not swallow or wrap the failure: the caller sees the same exception type that
    // the server raised.
    EXPECT_THROW(task.Result(), Platform::InvalidOperationException);

    const auto errors = s.log->Of("Error");
    ASSERT_EQ(errors.size(), 1u);
    const std::string& text = errors[0];
    // Parts whose value depends on the machine, such as the frame rate, are matched by their label
    // only. Those controlled by the fakes are matched with their values: the unreachable network
    // gives "False" and the null memory service gives "N/A".
    const std::vector<std::string> parts = {
        "Network state: ",
        "\nInternet reachable: False\n",
        "Focus state: ",
        "Frame rate: ",
        "RAM state: total = N/A unused = N/A\n",
        "SubmitCompressedLook request duration: 0 ms\n",
        "SubmitModel: {",
        "}\nAn error occurred in method: look refused\n",
    };
    // Each search starts where the previous match ended, so a part that is present but too early
    // in the text counts as missing.
    size_t at = 0;
    for (const auto& part : parts)
    {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << part << "\nin " << text;
        at = found + part.size();
    }
    EXPECT_THAT(text, HasSubstr("\"ChallengeId\":31"));
    // The picture is written as its length and digest only.
    EXPECT_THAT(text, Not(HasSubstr(s.picture.substr(0, 40))));
    EXPECT_THAT(text, Not(HasSubstr(Platform::Crypto::Base64Encode(std::string_view("xxxMK")))));
    // Both figures describe the Base64 text and not the decoded bytes: 3000 bytes become 3000 / 3
    // * 4 = 4000 characters, and the digest is taken over those characters in upper-case hex.
    EXPECT_THAT(text, HasSubstr("<" + std::to_string(s.picture.size()) + " characters, SHA-1 " +
                                Platform::Crypto::Sha1Hex(std::string_view(s.picture),
                                                          Platform::Crypto::HexCase::Upper) +
                                ">"));
}

// A reading that throws while the failure log is being assembled must not prevent the log from
// being written. Unlike the "N/A" of the null service, the failed reading leaves nothing after its
// label.
TEST(SubmitLookServiceTest, AMemoryReadingThatFailsLeavesItsPartEmpty)
{
    Submission s;
    s.memory = std::make_shared<MemoryThatFails>();
    s.server->submitError = std::make_exception_ptr(Platform::InvalidOperationException("look refused"));
    auto task = s.Save();
    ASSERT_TRUE(task.IsFaulted());
    const auto errors = s.log->Of("Error");
    ASSERT_EQ(errors.size(), 1u);
    // The newline directly after "unused = " is part of the match, since it is what proves the
    // value is empty.
    EXPECT_THAT(errors[0], HasSubstr("RAM state: total = 512 Mb unused = \n"));
}

// The command through the container, as the router runs it.
struct CommandRun
{
    // Fills the sources from which the command gathers the look, then binds them. Skin tone, hair
    // 20 and make-up 9 are distinct values, so the tests can recognise each one in the sent look
    // and in the profile's defaults.
    CommandRun()
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 31;
        selected->SetSelectedChallenge(challenge);
        auto look = std::make_shared<::Network::Data::Look>();
        auto skin = std::make_shared<Bidirectional::SkinToneResponse>();
        skin->Id = Bidirectional::SkinTone::Olive;
        look->SetSkinTone(skin);
        auto hair = std::make_shared<Bidirectional::HairModel>();
        hair->Id = 20;
        look->SetHair(hair);
        auto makeup = std::make_shared<Bidirectional::MakeupModel>();
        makeup->Id = 9;
        look->SetMakeUp(makeup);
        dressUp->look = look;
        userData->profile = std::make_shared<Support::Fakes::FakeUserData::Details>(7, false);

        container.Bind<Framework::Core::Commands::CommandExecutor>().AsSingle();
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IImageCacheService>().FromInstance(imageCache);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserData>().FromInstance(userData);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        // The executor is resolved while this instance is being built, so its binding has to come
        // first. The service gets a real executor here because SubmitLook runs a command, whereas
        // the fakes are those of the Submission.
        container.Bind<Drapo::ApplicationLayer::ChallengeScreen::ISubmitLookService>().FromInstance(
            std::make_shared<SubmitLookService>(container.Resolve<Framework::Core::Commands::CommandExecutor>(),
                                                submission.server, submission.server, submission.flags,
                                                submission.logger, submission.events, submission.memory,
                                                submission.reachability, submission.api));
    }

    // Takes no look and no challenge: both must reach the server through the bound services, which
    // is what these tests check.
    Platform::Task<Drapo::Shared::Models::Events::SubmitChallengeLookEvents> Submit()
    {
        return container.Resolve<Drapo::ApplicationLayer::ChallengeScreen::ISubmitLookService>()->SubmitLook();
    }

    // Used for its fakes only. Its own challenge, look and picture are not passed on, so what the
    // server receives comes from the services bound above.
    Submission submission;
    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::Fakes::FakeImageCache> imageCache = std::make_shared<Support::Fakes::FakeImageCache>();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
};

// Runs the whole path from SubmitLook through the command to the server. The profile's defaults
// depend on the tutorial alone: they are set even when the server refuses the look.
TEST(SubmitLookCommandTest, SendsTheCurrentLookWithTheModelPictureAndSetsTheDefaultsOutsideTheTutorial)
{
    struct Case
    {
        bool tutorial;
        bool fails;
        bool defaultsSet;
    };
    // The second row separates the two effects: the task faults, yet the defaults are set.
    const Case cases[] = {
        {false, false, true},
        {false, true, true},
        {true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.tutorial ? "tutorial" : "after the tutorial") + (c.fails ? ", refused" : ""));
        CommandRun run;
        run.tutorial->available = c.tutorial;
        if (c.fails)
            run.submission.server->submitError = std::make_exception_ptr(Platform::InvalidOperationException("refused"));
        auto task = run.Submit();
        // A faulted task also counts as completed, so the outcome is checked separately on the
        // next line.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsFaulted(), c.fails);
        ASSERT_EQ(run.submission.server->submitted.size(), 1u);
        const auto& sent = run.submission.server->submitted[0];
        EXPECT_EQ(sent.ChallengeId, 31);
        EXPECT_EQ(sent.HairId, 20);
        // The cached picture, as a PNG in Base64.
        ASSERT_TRUE(sent.LookIcon && sent.LookIcon->Base64Content);
        const auto png = Platform::Crypto::Base64Decode(*sent.LookIcon->Base64Content);
        // A PNG begins with an eight-byte signature whose second byte is the letter P. The length
        // is asserted first so that the index below stays in range.
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        EXPECT_EQ(run.imageCache->calls.Count("Girl"), 1);
        // The comparison is reduced to a bool so that one line serves both outcomes: equal when
        // the defaults were set, different when they were left alone.
        EXPECT_EQ(run.userData->defaultSkinTone == Bidirectional::SkinTone::Olive, c.defaultsSet);
        // Zero is what the fake holds when nobody has set a default, so it shows that the setter
        // was not used.
        EXPECT_EQ(run.userData->defaultHair, c.defaultsSet ? 20 : 0);
        EXPECT_EQ(run.userData->defaultMakeup, c.defaultsSet ? 9 : 0);
    }
}

// Clears the selection made by the constructor. The failure has to arrive through the task rather
// than as an exception from Submit, and before anything is sent.
TEST(SubmitLookCommandTest, FailsWithoutASelectedChallenge)
{
    CommandRun run;
    run.selected->SetSelectedChallenge(nullptr);
    auto task = run.Submit();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(run.submission.server->submitted.empty());
}

} // namespace

namespace
{

// The request is recorded in both runs, so a refusal is reported after the attempt and not instead
// of it.
TEST(LookChallengeViewCommandTest, MarksTheChallengeViewedAndFailsWithTheServer)
{
    for (const bool fails : {false, true})
    {
        SCOPED_TRACE(fails ? "refused" : "accepted");
        auto server = std::make_shared<Support::Fakes::FakeServerChallenges>();
        if (fails)
            server->viewedError = std::make_exception_ptr(Platform::TimeoutException("no answer"));
        Drapo::ApplicationLayer::Challenges::LookChallengeViewCommand command(server);
        // Execute is called through the ICommand interface with the challenge id as its parameter.
        // ToTask turns the resulting observable into a task, where an error appears as a fault
        // that can be tested without catching.
        auto done = Platform::Rx::ToTask(
            static_cast<Framework::Core::Commands::ICommand<Platform::Unit, int>&>(command).Execute(12));
        ASSERT_TRUE(done.IsCompleted());
        EXPECT_EQ(done.IsFaulted(), fails);
        EXPECT_EQ(server->calls.Of("MarkChallengeViewed"), std::vector<std::string>{"MarkChallengeViewed(12)"});
    }
}

} // namespace
