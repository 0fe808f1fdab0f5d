#pragma once
#include "shell/int16.h"

namespace pomrin {

// The one value every screen shares.
struct Module1 {
    Int16 MocoPoint;
};

}  // namespace pomrin
