#pragma once

namespace DevServer
{

class HubMethodTable;

// Hub methods that prove the client's network layer against a real server:
//   "Echo"              answers its argument, or nothing when called without one;
//   "Fail"              answers a server error whose text is its argument (a JSON string);
//   "SlowEcho"          {"delayMs":n,"value":v}: answers v after n ms, pinging meanwhile;
//   "StreamLength"      a stream of Base64 items and {"length":n[,"failAfter":k]}: answers the
//                       upper-case SHA-1 of the bytes once it holds n of them, while the stream
//                       stays open (or fails once it holds k);
//   "CallClient"        {"target":t,"arguments":[...]}: calls the client's handlers of t, then
//                       answers;
//   "ConnectionHeaders" the header fields of the connection's opening request, as an object;
//   "PlayerEcho"        as "Echo" for a caller with a bearer token, "unauthorized" without;
//   "Silence"           answers, then sends and reads nothing more on this connection;
//   "CloseConnection"   {"error":e,"allowReconnect":b}: answers, then closes the connection
//                       with a Close message.
void RegisterTestHubMethods(HubMethodTable& methods);

} // namespace DevServer
