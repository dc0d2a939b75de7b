/*
 * Hands out handles for all Signal types from one counter, starting at 1.
 */
#include "client/Signal.h"

namespace gameclient::detail {

int NextSubscriptionHandle() {
    static int last = 0;
    return ++last;
}

}  // namespace gameclient::detail
