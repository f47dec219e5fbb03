#pragma once

namespace DevServer
{

class RestRouteTable;
class ServerClock;

// The routes a test drives a server process with (the executable's "--test-hooks" switch), under
// "/test/", outside the game's contract; a server has them only once registered, so without the
// switch they are not found (404). They are reached on loopback only, as everything
// the server serves is (it listens on 127.0.0.1).
//
//   POST "/test/clock/forward?seconds=N"  moves the server's clock N whole seconds on (0 to ten
//                                         years) and answers its new UTC time as a JSON string;
//                                         a missing, repeated, signed, fractional or too large N
//                                         is a 400 and the clock stays where it is.
void RegisterTestRoutes(RestRouteTable& routes, ServerClock& clock);

} // namespace DevServer
