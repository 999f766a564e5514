#pragma once

namespace palq {

/// Tells the local services what a publisher would enter with the real ones: the products' titles and prices, and the
/// achievements and leaderboards. It also gives the device its platform and the clock its server.
void SetUpLocalServices();

} // namespace palq
