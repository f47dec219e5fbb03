// Addresses from outside: links and picture addresses from the server, redirect targets, the
// server address on the command line. They are all read by the one reader of references. Each
// reader takes a text or gives none (the policy's Check: NetworkException); an address read and
// written reads back as the same address; a redirect target resolved against an address is an
// address of its own.
//
// Input: the address, then optionally a line feed and a reference to resolve against it.

#include "Platform/Net/NetworkException.h"
#include "Platform/Net/Url.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Text/Uri.h"
#include "Platform/Text/UriReference.h"
#include "Support/FuzzSupport.h"

#include <string>

using Platform::Net::Url;
using Platform::Net::UrlPolicy;
using Platform::Text::Uri;

namespace
{

void ReadsBackTheSame(const Url& url)
{
    // A default port written out ("https://host:443") is dropped by the writer, so the two may
    // differ in whether the port was written; they name the same address.
    const auto again = Url::TryParse(url.ToString());
    Fuzz::Require(again && again->ToString() == url.ToString() && again->Port() == url.Port() &&
                      again->Host() == url.Host() && again->Path() == url.Path() && again->Query() == url.Query(),
                  "a URL written again reads as another");
    const auto redacted = Url::TryParse(url.Redacted());
    Fuzz::Require(redacted && redacted->Host() == url.Host() && redacted->Port() == url.Port() &&
                      redacted->Scheme() == url.Scheme(),
                  "a URL's redacted form names another server");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = Fuzz::AsText(data, size);
    const size_t newline = input.find('\n');
    const std::string_view address = input.substr(0, newline);

    (void)Platform::Text::UriReference::Parse(address);

    if (const auto uri = Uri::TryCreate(address))
    {
        const auto again = Uri::TryCreate(uri->ToString());
        Fuzz::Require(again && again->ToString() == uri->ToString() && again->Host() == uri->Host() &&
                          again->Port() == uri->Port(),
                      "a URI written again reads as another");
        (void)uri->QueryParameters();
    }

    const auto url = Url::TryParse(address);
    if (url)
    {
        ReadsBackTheSame(*url);
        const bool allowed = UrlPolicy().IsAllowed(*url);
        Fuzz::Require(!allowed || url->IsSecure() || url->IsLoopback(),
                      "the policy allows a plain connection to a host that is not this machine");
        Fuzz::Require(!allowed || UrlPolicy::AllowingInsecureRemoteHosts().IsAllowed(*url),
                      "the developer setting refuses what the shipped policy allows");
        if (newline != std::string_view::npos)
            if (const auto resolved = url->Resolve(input.substr(newline + 1)))
                ReadsBackTheSame(*resolved);
    }
    try
    {
        const Url checked = UrlPolicy().Check(address);
        Fuzz::Require(url && checked == *url, "the policy's check reads another address than the URL reader");
    }
    catch (const Platform::Net::NetworkException&)
    {
    }
    return 0;
}
