/*
 * Lets headers refer to these types by pointer or reference without including their definitions;
 * holding one by value or reading its members needs the full header.
 */
#pragma once

// Forward declarations of the network room, for headers that only name these types.

namespace Platform::Net
{
class HttpClient;
class HttpHeaders;
class HttpServer;
class HubConnection;
class HubException;
class HubProtocol;
class HubRecordReader;
class InputBudget;
class IRetryPolicy;
class IServerWebSocket;
class IServerWebSocketHandler;
class IHttpServerHandler;
class NetworkException;
class NetworkThread;
class NetworkTimer;
class Url;
class UrlPolicy;
class WebSocketClient;
struct HttpRequest;
struct HttpResponse;
struct HttpClientOptions;
struct HubConnectionOptions;
struct HubMessage;
struct RetryContext;
struct TlsSettings;
struct TlsServerCredentials;
struct WebSocketClientOptions;
// Without a stated underlying type these enums are int; a definition with another type would not
// compile beside them.
enum class HubConnectionState;
enum class HubMessageType;
enum class NetworkError;
enum class WebSocketState;
} // namespace Platform::Net
