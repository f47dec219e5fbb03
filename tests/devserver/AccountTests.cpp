// The local server's accounts at their edges: requests that do not read or pass a bound, a
// damaged database, a taken port.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "AccountStore.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Server.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

namespace
{

using Json = nlohmann::json;

class HubPlayer
{
public:
    HubPlayer(Support::FrameLoop& loop, const std::string& hubUrl, std::optional<std::string> token = std::nullopt)
        : _loop(loop)
    {
        Open(hubUrl, std::move(token));
    }

    void Open(const std::string& hubUrl, std::optional<std::string> token)
    {
        auto options = Support::RealTimeServerHubOptions(hubUrl, [token] { return token; });
        _hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(_loop, _hub->StartAsync());
    }
    // Opens again as a new guest of the server.
    std::string SignUp(const std::string& hubUrl)
    {
        std::string token = Json::parse(Invoke("CreateNewAccount", "{}").value())["accessToken"];
        Open(hubUrl, token);
        return token;
    }
    std::optional<std::string> Invoke(const std::string& method, std::optional<std::string> argument = std::nullopt)
    {
        return Support::Await(_loop, _hub->InvokeAsync(method, std::move(argument)));
    }
    std::string ServerError(const std::string& method, std::optional<std::string> argument = std::nullopt)
    {
        try
        {
            Invoke(method, std::move(argument));
        }
        catch (const Platform::Net::HubException& e)
        {
            return e.Message();
        }
        return "(answered)";
    }

private:
    Support::FrameLoop& _loop;
    std::unique_ptr<Platform::Net::HubConnection> _hub;
};

TEST(AccountRequestTest, ABadRequestIsAServerErrorNamingTheOperationAndWritesNothing)
{
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    HubPlayer player(loop, server.HubUrl());
    player.SignUp(server.HubUrl());
    player.Invoke("UpdateUserName", R"({"userName":"Anna"})");
    player.Invoke("Save", R"({"deviceId":"device-1","key":"k","value":"kept"})");

    std::string manyClothes;
    for (int i = 0; i < 101; ++i)
        manyClothes += i == 0 ? "{}" : ",{}";
    const std::string longKey(129, 'k');
    const std::string longValue(64 * 1024 + 1, 'v');
    struct Case
    {
        const char* method;
        std::optional<std::string> argument;
        const char* expected;
    };
    const Case cases[] = {
        {"CreateNewAccount", std::nullopt, "The request of CreateNewAccount is missing."},
        {"CreateNewAccount", "[1]", "The request of CreateNewAccount cannot be read"},
        {"UpdateUserName", R"({"userName":"Annabelle-Marie"})", "UpdateUserName needs UserName of 1 to 12 characters"},
        {"UpdateUserName", R"({"userName":null})", "UpdateUserName needs UserName"},
        {"UpdatePushToken", R"({"token":null})", "UpdatePushToken needs Token"},
        {"Save", R"({"deviceId":"ab","key":"k","value":"new"})", "Save needs DeviceId of 3 to 64 characters"},
        {"Save", R"({"deviceId":"device-1","key":")" + longKey + R"(","value":"new"})", "Save needs Key of 1 to 128"},
        {"Save", R"({"deviceId":"device-1","key":"k","value":")" + longValue + R"("})", "Save needs a Value of at most"},
        {"Save", R"({"deviceId":"device-1","key":"k"})", "Save needs a Value"},
        {"IsAccountDeleted", "{}", "IsAccountDeleted needs AccessToken"},
        {"UpdateUserLook", R"({"clothes":[)" + manyClothes + "]}",
         "UpdateUserLook has more than 100 entries in Clothes"},
        {"GetUserLooks", R"({"profileId":1,"take":-1})", "GetUserLooks needs Take"},
        {"LoginAnonymously", "{}", "LoginAnonymously is refused by the local server"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.argument.value_or("(none)").substr(0, 60));
        EXPECT_NE(player.ServerError(c.method, c.argument).find(c.expected), std::string::npos)
            << player.ServerError(c.method, c.argument);
    }
    // Over REST the same refusals are a 400 with the same text.
    Platform::Net::HttpClient http;
    Platform::Net::HttpRequest save;
    save.Method = "PUT";
    save.Url = server.BaseUrl() + "api/storage";
    save.Headers.Set("Content-Type", "application/json");
    save.Body = R"({"DeviceId":"ab","Key":"k","Value":"new"})";
    auto refused = Support::Await(loop, http.SendAsync(save));
    EXPECT_EQ(refused.StatusCode, 400);
    EXPECT_NE(refused.Body.find("Save needs DeviceId of 3 to 64 characters"), std::string::npos) << refused.Body;

    // Nothing of the refused requests was written.
    EXPECT_EQ(Json::parse(player.Invoke("GetFullUserDetails", "{}").value())["name"], "Anna");
    EXPECT_EQ(Json::parse(player.Invoke("Load", R"({"deviceId":"device-1","key":"k"})").value())["value"], "kept");
    EXPECT_TRUE(Json::parse(player.Invoke("GetFullUserDetails", "{}").value())["look"].is_null());
}

TEST(AccountDatabaseTest, ADamagedDatabaseIsSetAsideAndAFreshOneStarts)
{
    Support::TempFolder folder;
    const auto database = folder.Path() / DevServer::AccountStore::FileName;
    std::ofstream(database) << "this is not a database, and never was one";
    DevServer::ServerOptions options;
    options.DataDir = folder.Path();
    Support::LogCapture log;
    Support::FrameLoop loop;
    Support::InProcessDevServer server(options);

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with(std::string(DevServer::AccountStore::FileName) + ".corrupt-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "this is not a database, and never was one");
    EXPECT_NE(log.Text().find("is damaged"), std::string::npos);

    HubPlayer player(loop, server.HubUrl());
    player.SignUp(server.HubUrl());
    EXPECT_EQ(player.Invoke("VerifyAccess"), std::nullopt);
}

TEST(AccountServerTest, ATakenPortIsAnErrorThatNamesIt)
{
    Support::InProcessDevServer first;
    DevServer::ServerOptions options;
    options.Port = first.Port();
    DevServer::Server second(options);
    try
    {
        second.Start();
        ADD_FAILURE() << "the second server listens too";
    }
    catch (const Platform::Exception& e)
    {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1:" + std::to_string(first.Port())), std::string::npos)
            << e.what();
    }
}

} // namespace
