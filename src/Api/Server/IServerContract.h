#pragma once

// Every operation the client asks of the game server, one contract per area. A contract has no
// state: each operation is one asynchronous call that takes at most one request record and ends
// with at most one result record. Game code depends on these interfaces only; the transports
// (the hub client, the REST client) and the proxy that picks one of them implement them all.
//
// - Over the hub every operation invokes the hub method of its own name (both `DeleteAccount`s
//   invoke "DeleteAccount"), with the request as its one argument; an absent request sends no
//   argument at all. `UploadLookImage` alone streams instead (see IUploadLookImage). Over REST
//   each operation has the verb and route written above it.
// - A result that no caller reads is optional: a transport may deliver none. Every other result
//   is required, and a call whose reply holds no record fails rather than hand over an empty one.
// - A failed call fails its task with the transport's exception; the contracts add no error
//   types of their own. Main thread only; the tasks resume on the main thread.

#include "Api/Server/INetwork.h"
#include "Api/Server/IServerAccount.h"
#include "Api/Server/IServerAnalytics.h"
#include "Api/Server/IServerAuthentication.h"
#include "Api/Server/IServerBalance.h"
#include "Api/Server/IServerChallenges.h"
#include "Api/Server/IServerCloset.h"
#include "Api/Server/IServerDailyGifts.h"
#include "Api/Server/IServerDoomsday.h"
#include "Api/Server/IServerHolidayGifts.h"
#include "Api/Server/IServerInitialization.h"
#include "Api/Server/IServerIronSource.h"
#include "Api/Server/IServerNews.h"
#include "Api/Server/IServerRewards.h"
#include "Api/Server/IServerStarPass.h"
#include "Api/Server/IServerStorage.h"
#include "Api/Server/IServerTapJoy.h"
#include "Api/Server/IServerTapResearchExchange.h"
#include "Api/Server/IServerTime.h"
#include "Api/Server/IServerUsers.h"
#include "Api/Server/IServerVoting.h"
#include "Api/Server/IServerZudaExchange.h"
#include "Api/Server/IUploadLookImage.h"

namespace Drapo::Shared
{

namespace Detail
{

// `IServerAccount` and `IServerUsers` both declare `DeleteAccount`: two operations with one name
// (two REST routes, one hub method). Within the aggregate each reaches its own member, so that a
// class implementing every contract can give each its own body, or both the same one.
class ServerAccountPart : public IServerAccount
{
public:
    Platform::Task<> DeleteAccount() final { return IServerAccountDeleteAccount(); }

protected:
    virtual Platform::Task<> IServerAccountDeleteAccount() = 0;
};

class ServerUsersPart : public IServerUsers
{
public:
    Platform::Task<> DeleteAccount() final { return IServerUsersDeleteAccount(); }

protected:
    virtual Platform::Task<> IServerUsersDeleteAccount() = 0;
};

} // namespace Detail

// All the contracts at once: a class implementing it implements every server operation, the
// two `DeleteAccount`s as `IServerAccountDeleteAccount` and `IServerUsersDeleteAccount`.
// `IUploadLookImage` is a virtual base, since `IServerChallenges` extends it as well.
class IServerContract : public Detail::ServerAccountPart,
                        public IServerAnalytics,
                        public IServerAuthentication,
                        public IServerBalance,
                        public IServerChallenges,
                        public virtual IUploadLookImage,
                        public IServerCloset,
                        public IServerDailyGifts,
                        public IServerDoomsday,
                        public IServerHolidayGifts,
                        public IServerInitialization,
                        public IServerIronSource,
                        public IServerNews,
                        public IServerRewards,
                        public IServerStarPass,
                        public IServerStorage,
                        public IServerTapJoy,
                        public IServerTime,
                        public Detail::ServerUsersPart,
                        public IServerVoting,
                        public INetwork,
                        public IServerZudaExchange,
                        public IServerTapResearchExchange
{
public:
    ~IServerContract() override = default;
};

} // namespace Drapo::Shared
