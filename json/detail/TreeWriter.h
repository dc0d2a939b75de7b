#pragma once
// Writes a whole token tree into a JsonWriter in one pass: the writer's rules for the first
// bracket and for what follows the tree, and a direct loop for everything in between.

#include <string>

#include "json/JsonWriter.h"
#include "json/detail/Node.h"
#include "json/detail/OutBuffer.h"
#include "json/detail/TextFormat.h"

namespace kitbase::json::detail {

class TreeWriter {
  public:
    static void Write(JsonWriter& writer, const Slot& value);

  private:
    TreeWriter(std::string& out, bool pretty, int unit) : out_(out), pretty_(pretty), unit_(unit) {}
    void Scalar(const Slot& v, char separator);  // separator 0 for none
    void Collection(const Slot& v, int indent, int depth);
    void Tabs(int n) {
        if (n > 0) out_.Repeat('\t', static_cast<size_t>(n));
    }
    void Put(const char* s, size_t n) { out_.Put(s, n); }
    void Quoted(std::string_view s) {
        out_.Commit(WriteQuoted(out_.Reserve(QuotedRoom(s.size())), s));
    }

    OutBuffer out_;
    bool pretty_;
    int unit_;
};

}  // namespace kitbase::json::detail
