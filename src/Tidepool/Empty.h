#pragma once

namespace Tidepool {

// The value of a stream that carries no information.
struct Empty {};

}  // namespace Tidepool
