/*
 * Writes a whole value tree into the output of a JsonWriter. Scalars at the top go through the
 * writer's own Write overloads; an object or array is written straight to the writer's output by a
 * recursive walk, and the writer's state is brought up to date afterwards. Indentation and depth
 * travel down the walk as arguments, so the writer's own stack plays no part in it.
 */
#include "framework/json/detail/TreeWriter.h"

#include "framework/json/JType.h"
#include "framework/json/JsonException.h"
#include "framework/json/detail/TextFormat.h"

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
    // Validation, newline and indent come first because the walk below bypasses the writer and
    // emits from the opening bracket on.
    w.DoValidation(JsonWriter::Condition::NotAProperty);
    w.PutNewline();
    w.PutIndent();
    {
        TreeWriter tree(*w.out_, w.prettyPrint_, w.indentValue_);
        int indent = w.prettyPrint_ ? w.indentation_ : 0;
        tree.Collection(value, indent, 1);
    }
    // With a single stack entry no collection is open around this value, so the text is finished;
    // otherwise ValueDone is told that a value has been written.
    if (w.stack_.size() == 1)
        w.hasReachedEnd_ = true;
    else
        w.ValueDone();
    w.MaybeFlush();
}

void TreeWriter::Scalar(const Slot& v) {
    switch (v.kind()) {
        case Kind::None:
        case Kind::Null:
            Put("null", 4);
            break;
        case Kind::Bool:
            v.b() ? Put("true", 4) : Put("false", 5);
            break;
        case Kind::Int:
            // Reserve hands out room for kNumberRoom characters, the number is written there, and
            // Commit takes what WriteInt returns; nothing else may write to out_ in between.
            out_.Commit(WriteInt(out_.Reserve(kNumberRoom), v.i()));
            break;
        case Kind::Long:
            out_.Commit(WriteInt(out_.Reserve(kNumberRoom), v.l()));
            break;
        case Kind::Float:
            out_.Commit(WriteFloat(out_.Reserve(kNumberRoom), v.f(), true));
            break;
        case Kind::Double:
            out_.Commit(WriteDouble(out_.Reserve(kNumberRoom), v.d(), true));
            break;
        case Kind::String:
            Quoted(v.str());
            break;
        default:
            break;
    }
}

// v must be an object or an array, since whatever is not an Object is read as an array. In pretty
// mode with unit_ 4 and indent 0, {"a":[1]} puts the key at 4, the 1 at 8, the ] at 4 and the } at
// 0.
void TreeWriter::Collection(const Slot& v, int indent, int depth) {
    // The outermost collection has depth 1, so exactly kMaxJsonDepth nested levels still pass.
    if (depth > kMaxJsonDepth)
        throw JsonException("Max allowed object depth reached while writing JSON text");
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
                Scalar(m.value);
        }
        // An empty collection gets this line break too, so its closing bracket stands on a line of
        // its own.
        if (pretty_) {
            out_.Put('\n');
            Tabs(indent);
        }
        out_.Put('}');
    } else {
        const auto& items = v.arr()->items;
        out_.Put('[');
        bool first = true;
        for (const Slot& item : items) {
            if (pretty_) {
                first ? Put("\n", 1) : Put(",\n", 2);
                Tabs(inner);
            } else if (!first) {
                out_.Put(',');
            }
            first = false;
            if (item.IsCollection())
                Collection(item, inner, depth + 1);
            else
                Scalar(item);
        }
        if (pretty_) {
            out_.Put('\n');
            Tabs(indent);
        }
        out_.Put(']');
    }
}

}  // namespace kitbase::json::detail
