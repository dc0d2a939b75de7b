#pragma once
// Builds a token tree from a reader positioned on its first token, without recursion: members
// and elements gather on two scratch stacks and move into exactly sized storage at each close.

#include "json/JsonToken.h"
#include "json/detail/Node.h"
#include "json/detail/ReaderCore.h"

namespace kitbase::json::detail {

// The value that starts at `first`; a None slot when `first` starts no value. `last` receives
// the token the reader stopped on.
Slot BuildTree(ReaderCore& reader, JsonToken first, JsonToken& last);

}  // namespace kitbase::json::detail
