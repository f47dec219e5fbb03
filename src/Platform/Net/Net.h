#pragma once

// The network room: HTTP and WebSocket clients, the hub protocol client and the URL policy. The
// server side that the local game server is built on (HttpServer.h) is a target of its own,
// `platform_net_server`, which the client never links; this header leaves it out.
//
// Threads. One network thread (`NetworkThread::Shared()`) runs the I/O loop for every client
// of the process; it never touches game objects. Client operations are started on the main
// thread and complete there: their tasks resume through the main thread's queue, and a
// WebSocket's or hub connection's messages arrive through that queue in the order they came, one
// queue for all of them. The hub's keep-alive, server time-out, handshake time-out and retry
// delays are real-time delays of the main thread's frame clock, so tests drive them by stepping
// frames; the network thread only does I/O, each step under its own deadline.
//
// Safety. Every address is checked by the URL policy (`UrlPolicy`) before any resolution or
// connection, and again at each redirect a caller asked to follow. TLS verifies the peer
// against the system's trust store, sends SNI and checks the host name. Failures are this
// room's exceptions (`NetworkException`, `HubException`) or the platform's (`TimeoutException`,
// `OperationCanceledException`, `ArgumentException`, `InvalidOperationException`); no Asio,
// Beast, OpenSSL or JSON exception leaves the room, and no header here includes their headers.
// No log line or error text holds a query string, a body, or an Authorization value.
//
// Ownership. Whoever starts an operation may cancel it by its token; destroying a client ends
// what it still runs (its tasks end as cancelled, a hub connection's waiting calls fail).
// Nothing that runs on the network thread or later on the main thread holds a raw pointer to a
// client: transports hold weak handles of their owners' state.

#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResponse.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubConnectionState.h"
#include "Platform/Net/HubException.h"
#include "Platform/Net/HubMessage.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/HubRecordReader.h"
#include "Platform/Net/IRetryPolicy.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/NetworkThread.h"
#include "Platform/Net/TlsSettings.h"
#include "Platform/Net/Url.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Net/WebSocketClient.h"
