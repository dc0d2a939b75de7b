/*
 * Serializes a slot tree into a JsonWriter. Scalars at the root go through the writer's own
 * overloads; a container is written straight into the writer's output string. For that, Write
 * first runs the writer's validation, newline and indent steps, lets Collection walk the tree, and
 * then updates the writer's state as for one finished value. Collection recurses for nested
 * containers and leaves the other values to Scalar.
 */
#include "json/detail/TreeWriter.h"

#include <cstring>

#include "json/JType.h"
#include "json/JsonException.h"
#include "json/detail/TextFormat.h"

namespace kitbase::json::detail {

void TreeWriter::Write(JsonWriter& w, const Slot& value) {
    switch (value.kind()) {
        case Kind::None:
        case Kind::Null:
            return w.Write(nullptr);
        case Kind::Bool:
            return w.Write(value.b());
        case Kind::Int:
            return w.Write(value.i());
        case Kind::Long:
            // int64_t is long on some platforms and long long on others; the cast picks the same
            // overload on both.
            return w.Write(static_cast<long long>(value.l()));
        case Kind::Float:
            return w.Write(value.f());
        case Kind::Double:
            return w.Write(value.d());
        case Kind::String:
            return w.Write(value.str());
        case Kind::Object:
        case Kind::Array:
            break;
    }
    w.DoValidation(JsonWriter::Condition::NotAProperty);
    w.PutNewline();
    w.PutIndent();
    {
        // The block ends the tree writer and its OutBuffer before ValueDone and MaybeFlush run on
        // the JsonWriter.
        TreeWriter tree(*w.out_, w.prettyPrint_, w.indentValue_);
        int indent = w.prettyPrint_ ? w.indentation_ : 0;
        // Depth counts from 1 at the root of this tree, not from the nesting already open in the
        // writer.
        tree.Collection(value, indent, 1);
    }
    // A single entry on the stack means that no container is open around the tree, so the document
    // ends with it.
    if (w.stack_.size() == 1)
        w.hasReachedEnd_ = true;
    else
        w.ValueDone();
    w.MaybeFlush();
}

// One reservation covers the separator and the value.
inline void TreeWriter::Scalar(const Slot& v, char separator) {
    const bool quoted = v.kind() == Kind::String;
    std::string_view text = quoted ? v.str() : std::string_view();
    // Reserves the worst case, so the code below writes through p without further checks, and
    // Commit then gets the true end. A string of 3 bytes reserves 3 * 6 + 2 + 1 = 21.
    char* p = out_.Reserve(quoted ? QuotedRoom(text.size()) + 1 : kNumberRoom + 1);
    if (separator) *p++ = separator;
    switch (v.kind()) {
        case Kind::None:
        case Kind::Null:
            std::memcpy(p, "null", 4), p += 4;
            break;
        case Kind::Bool:
            if (v.b())
                std::memcpy(p, "true", 4), p += 4;
            else
                std::memcpy(p, "false", 5), p += 5;
            break;
        case Kind::Int:
            p = WriteInt(p, v.i());
            break;
        case Kind::Long:
            p = WriteInt(p, v.l());
            break;
        case Kind::Float:
            p = WriteFloat(p, v.f(), true);
            break;
        case Kind::Double:
            p = WriteDouble(p, v.d(), true);
            break;
        case Kind::String:
            p = WriteQuoted(p, text);
            break;
        default:
            break;
    }
    out_.Commit(p);
}

void TreeWriter::Collection(const Slot& v, int indent, int depth) {
    if (depth > kMaxJsonDepth)
        throw JsonException("Max allowed object depth reached while writing JSON text");
    // With indent 1 and unit 2, entries stand at 3 tabs and the closing bracket at 1.
    const int inner = indent + unit_;
    if (v.kind() == Kind::Object) {
        const auto& members = v.obj()->members;
        out_.Put('{');
        bool first = true;
        for (const Member& m : members) {
            if (pretty_) {
                first ? Put("\n", 1) : Put(",\n", 2);
                Tabs(inner);
            } else if (!first) {
                out_.Put(',');
            }
            first = false;
            Quoted(m.key);
            pretty_ ? Put(": ", 2) : out_.Put(':');
            if (m.value.IsCollection())
                Collection(m.value, inner, depth + 1);
            else
                Scalar(m.value, 0);
        }
        // Runs for an empty object too, so pretty output puts its closing brace on a line of its
        // own.
        if (pretty_) {
            out_.Put('\n');
            Tabs(indent);
        }
        out_.Put('}');
    } else if (pretty_) {
        const auto& items = v.arr()->items;
        out_.Put('[');
        bool first = true;
        for (const Slot& item : items) {
            first ? Put("\n", 1) : Put(",\n", 2);
            Tabs(inner);
            first = false;
            if (item.IsCollection())
                Collection(item, inner, depth + 1);
            else
                Scalar(item, 0);
        }
        out_.Put('\n');
        Tabs(indent);
        out_.Put(']');
    } else {
        // Compact arrays are the bulk of table files: the comma goes with each value.
        const auto& items = v.arr()->items;
        out_.Put('[');
        char separator = 0;
        for (const Slot& item : items) {
            if (item.IsCollection()) {
                // Scalar would write the separator together with its value; a container has no
                // such call, so the comma goes out before its bracket.
                if (separator) out_.Put(separator);
                Collection(item, inner, depth + 1);
            } else {
                Scalar(item, separator);
            }
            separator = ',';
        }
        out_.Put(']');
    }
}

}  // namespace kitbase::json::detail
