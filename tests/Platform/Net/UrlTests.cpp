#include <gtest/gtest.h>

#include <string>

#include "Platform/Net/NetworkException.h"
#include "Platform/Net/Transport/EndpointFilter.h"
#include "Platform/Net/Url.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Text/HostAddress.h"

using namespace Platform::Net;

namespace
{

struct ParseCase
{
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
    const char* redacted;
};

TEST(UrlTest, ReadsAbsoluteAddresses)
{
    const ParseCase cases[] = {
        // Scheme and host lower-cased; query and fragment kept but never in the redacted form.
        {"HTTPS://Example.COM/a/b?token=x#frag", "https", "example.com", 443, "/a/b?token=x", "https://example.com/a/b"},
        {"http://127.0.0.1:8080", "http", "127.0.0.1", 8080, "/", "http://127.0.0.1:8080"},
        {"ws://[::1]:5000/hub", "ws", "::1", 5000, "/hub", "ws://[::1]:5000/hub"},
        // User information is dropped from the redacted form too.
        {"wss://user:secret@host.test/p", "wss", "host.test", 443, "/p", "wss://host.test/p"},
        {"http://host.test:80/x", "http", "host.test", 80, "/x", "http://host.test/x"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto url = Url::TryParse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->Scheme(), c.scheme);
        EXPECT_EQ(url->Host(), c.host);
        EXPECT_EQ(url->Port(), c.port);
        EXPECT_EQ(url->Target(), c.target);
        EXPECT_EQ(url->Redacted(), c.redacted);
    }
}

TEST(UrlTest, RefusesWhatIsNotAnAbsoluteUrlWithAHost)
{
    // A control character or blank could end a request line or a header early.
    for (const char* text : {"host.test/x", "relative/path", "http://", "http://host:99999/", "http://host:0/",
                             "http://ho st/", "http://host/a\r\nX-Injected: 1", "http://[::zz]/", "http://host:12a/",
                             "1http://host/", "http://host.test\\@127.0.0.1/"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Url::TryParse(text));
    }
    try
    {
        Url::Parse("http://host/?key=s3cr3t value");
        FAIL();
    }
    catch (const NetworkException& e)
    {
        EXPECT_EQ(e.Error(), NetworkError::InvalidAddress);
        EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos);
    }
}

TEST(UrlTest, ResolvesReferencesByTheRulesOfRfc3986)
{
    const std::pair<const char*, const char*> rfc[] = {
        {"g", "http://a/b/c/g"},         {"./g", "http://a/b/c/g"},     {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},            {"//g", "http://g"},           {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},     {"#s", "http://a/b/c/d;p?q#s"}, {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},        {"../../g", "http://a/g"},     {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},          {"g;x=1/../y", "http://a/b/c/y"}, {"https://other/x", "https://other/x"},
    };
    Url base = Url::Parse("http://a/b/c/d;p?q");
    for (const auto& [reference, expected] : rfc)
    {
        SCOPED_TRACE(reference);
        auto resolved = base.Resolve(reference);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->ToString(), expected);
    }
    // The hub address is "hub" resolved against the server's base address.
    EXPECT_EQ(Url::Parse("https://h.test/api/").Resolve("hub")->Path(), "/api/hub");
    EXPECT_EQ(Url::Parse("https://h.test/api").Resolve("hub")->Path(), "/hub");
    EXPECT_EQ(Url::Parse("https://h.test").Resolve("hub")->Path(), "/hub");
    EXPECT_EQ(Url::Parse("http://127.0.0.1:5000/").Resolve("hub")->ToString(), "http://127.0.0.1:5000/hub");
}

TEST(UrlTest, KnowsLoopbackHosts)
{
    for (const char* host : {"localhost", "LOCALHOST", "127.0.0.1", "127.8.9.10", "::1", "0:0:0:0:0:0:0:1", "[::1]"})
        EXPECT_TRUE(Url::IsLoopbackHost(host)) << host;
    for (const char* host : {"128.0.0.1", "example.com", "localhost.example.com", "::2", "10.0.0.1", "127.0.0.1.nip.io"})
        EXPECT_FALSE(Url::IsLoopbackHost(host)) << host;
}

// The one loopback rule, as the policy judges a host before resolution and as the transport
// judges a resolved endpoint of a plain connection: every spelling gets the same answer from all
// three. Each row is a spelling that a looser rule would get wrong.
TEST(LoopbackRuleTest, OneAnswerPerHostFromTheRuleThePolicyAndTheEndpointFilter)
{
    struct Row
    {
        const char* host;
        bool loopback;
    };
    const Row rows[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.255.3.4", true},
        {"::1", true},
        {"0:0:0:0:0:0:0:1", true},
        {"[::0:1]", true},            // a spelling one of the old rules refused
        {"::ffff:127.0.0.1", true},   // the IPv4-mapped form, which Asio's own test refuses
        {"::ffff:7f00:1", true},      // the same address in hex
        {"0x7f.1", false},            // read as 127.0.0.1 by some resolvers
        {"0x7f.0.0.1", false},
        {"2130706433", false},        // 127.0.0.1 as one number
        {"127.1", false},             // the short form
        {"0177.0.0.1", false},        // octal to some readers, 177.0.0.1 to others
        {"127.000.000.001", false},
        {"localhost.evil.example", false},
        {"127.0.0.1.example", false},
        {"localhost.", false},
        {"128.0.0.1", false},
        {"::2", false},
        {"::127.0.0.1", false},       // the deprecated IPv4-compatible form
        {"::ffff:128.0.0.1", false},
        {"10.0.0.1", false},
        {"example.com", false},
    };
    UrlPolicy policy;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.host);
        const std::string host = row.host;
        EXPECT_EQ(Platform::Text::IsLoopbackHost(host), row.loopback);

        const bool bare6 = host.find(':') != std::string::npos && host.front() != '[';
        auto url = Url::TryParse("http://" + (bare6 ? "[" + host + "]" : host) + ":5000/api");
        ASSERT_TRUE(url);
        EXPECT_EQ(policy.IsAllowed(*url), row.loopback);

        // Only what an address parser accepts can be an endpoint.
        const std::string bare = host.front() == '[' ? host.substr(1, host.size() - 2) : host;
        boost::system::error_code error;
        auto address = boost::asio::ip::make_address(bare, error);
        if (!error)
        {
            EXPECT_EQ(IsLoopbackEndpoint(address), row.loopback);
        }
    }
}

TEST(UrlPolicyTest, AllowsSecureSchemesAndPlainOnesOnlyOnLoopback)
{
    struct Case
    {
        const char* url;
        bool shipped;
        bool developer;
    };
    const Case cases[] = {
        {"https://game.example.com/api", true, true}, {"wss://game.example.com/hub", true, true},
        {"http://127.0.0.1:5000/", true, true},       {"ws://localhost:5000/hub", true, true},
        {"http://[::1]:5000/", true, true},           {"http://game.example.com/", false, true},
        {"ws://10.0.0.2/hub", false, true},           {"ftp://127.0.0.1/", false, false},
        {"file://localhost/etc/passwd", false, false},
    };
    UrlPolicy shipped;
    UrlPolicy developer = UrlPolicy::AllowingInsecureRemoteHosts();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        Url url = Url::Parse(c.url);
        EXPECT_EQ(shipped.IsAllowed(url), c.shipped);
        EXPECT_EQ(developer.IsAllowed(url), c.developer);
    }
    // A plain connection under the shipped rule must stay on loopback endpoints even after the
    // name is resolved.
    EXPECT_TRUE(shipped.RequiresLoopbackEndpoints(Url::Parse("http://localhost/")));
    EXPECT_FALSE(shipped.RequiresLoopbackEndpoints(Url::Parse("https://localhost/")));
    EXPECT_FALSE(developer.RequiresLoopbackEndpoints(Url::Parse("http://localhost/")));
}

TEST(UrlPolicyTest, RefusalNamesTheAddressWithoutItsQuery)
{
    try
    {
        UrlPolicy().Check("http://game.example.com/api/login?password=hunter2");
        FAIL();
    }
    catch (const NetworkException& e)
    {
        EXPECT_EQ(e.Error(), NetworkError::RefusedByPolicy);
        std::string message = e.what();
        EXPECT_NE(message.find("http://game.example.com/api/login"), std::string::npos);
        EXPECT_EQ(message.find("hunter2"), std::string::npos);
    }
}

} // namespace
