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
    w.DoValidation(JsonWriter::Condition::NotAProperty);
    w.PutNewline();
    w.PutIndent();
    TreeWriter tree(*w.out_, w.prettyPrint_, w.indentValue_);
    int indent = w.prettyPrint_ ? w.indentation_ : 0;
    tree.Collection(value, indent, 1);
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
            out_.append("null");
            break;
        case Kind::Bool:
            out_.append(v.b() ? "true" : "false");
            break;
        case Kind::Int:
            AppendInt(out_, v.i());
            break;
        case Kind::Long:
            AppendInt(out_, v.l());
            break;
        case Kind::Float:
            AppendFloat(out_, v.f(), true);
            break;
        case Kind::Double:
            AppendDouble(out_, v.d(), true);
            break;
        case Kind::String:
            AppendQuoted(out_, v.str());
            break;
        default:
            break;
    }
}

void TreeWriter::Collection(const Slot& v, int indent, int depth) {
    if (depth > kMaxJsonDepth)
        throw JsonException("Max allowed object depth reached while writing JSON text");
    const int inner = indent + unit_;
    if (v.kind() == Kind::Object) {
        const auto& members = v.obj()->members;
        out_.push_back('{');
        bool first = true;
        for (const Member& m : members) {
            if (pretty_) {
                out_.append(first ? "\n" : ",\n");
                Tabs(inner);
            } else if (!first) {
                out_.push_back(',');
            }
            first = false;
            AppendQuoted(out_, m.key);
            out_.append(pretty_ ? ": " : ":");
            if (m.value.IsCollection())
                Collection(m.value, inner, depth + 1);
            else
                Scalar(m.value);
        }
        if (pretty_) {
            out_.push_back('\n');
            Tabs(indent);
        }
        out_.push_back('}');
    } else {
        const auto& items = v.arr()->items;
        out_.push_back('[');
        bool first = true;
        for (const Slot& item : items) {
            if (pretty_) {
                out_.append(first ? "\n" : ",\n");
                Tabs(inner);
            } else if (!first) {
                out_.push_back(',');
            }
            first = false;
            if (item.IsCollection())
                Collection(item, inner, depth + 1);
            else
                Scalar(item);
        }
        if (pretty_) {
            out_.push_back('\n');
            Tabs(indent);
        }
        out_.push_back(']');
    }
}

}  // namespace kitbase::json::detail
