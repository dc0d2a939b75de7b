/*
 * Appends JSON text to one string, the writer's own or the caller's, with an optional stream that
 * takes the own buffer in portions. A stack of contexts records the open containers above a root
 * entry, and DoValidation checks the top one before a write adds text. The write then places
 * comma, newline and indent, appends its text and updates the context. Closing the outermost
 * container sets hasReachedEnd_, after which validation refuses more until Reset.
 */
#include "json/JsonWriter.h"

#include "json/JsonException.h"
#include "json/detail/TextFormat.h"

namespace kitbase::json {

namespace {
constexpr size_t kFlushAt = 1 << 16;
}

JsonWriter::JsonWriter() : out_(&own_) {
    Reset();
}

JsonWriter::JsonWriter(std::string& buffer) : out_(&buffer) {
    // Reset would clear the caller's text, so only the root context is set up here.
    stack_.assign(1, WriterContext{});
}

JsonWriter::JsonWriter(std::ostream& sink) : out_(&own_), sink_(&sink) {
    Reset();
}

JsonWriter::~JsonWriter() {
    Flush();
}

void JsonWriter::Reset() {
    stack_.assign(1, WriterContext{});
    hasReachedEnd_ = false;
    indentation_ = 0;
    wroteAny_ = false;
    out_->clear();
}

std::string JsonWriter::ToString() const {
    return sink_ ? std::string() : *out_;
}

void JsonWriter::Flush() {
    if (sink_ && !own_.empty()) {
        sink_->write(own_.data(), static_cast<std::streamsize>(own_.size()));
        own_.clear();
    }
}

void JsonWriter::MaybeFlush() {
    // Runs after values and closing brackets; names and opening brackets wait in own_ until then.
    if (sink_ && (hasReachedEnd_ || own_.size() >= kFlushAt)) Flush();
}

void JsonWriter::DoValidation(Condition cond) {
    WriterContext& c = context();
    // Counted even with validation off, because PutNewline derives the comma from it. A value
    // after its property name is not a second item.
    if (!c.expectingValue) ++c.count;
    if (!validate_) return;
    if (hasReachedEnd_) throw JsonException("A complete JSON symbol has already been written");
    switch (cond) {
        case Condition::InArray:
            if (!c.inArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!c.inObject || c.expectingValue) throw JsonException("Can't close an object here");
            break;
        case Condition::NotAProperty:
            if (c.inObject && !c.expectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!c.inObject || c.expectingValue) throw JsonException("Can't add a property here");
            break;
        // The root is neither array nor object, so a bare top-level number or string is refused.
        case Condition::Value:
            if (!c.inArray && (!c.inObject || !c.expectingValue))
                throw JsonException("Can't add a value here");
            break;
    }
}

void JsonWriter::PutNewline(bool addComma) {
    const WriterContext& c = context();
    // The current item is already counted, so the first has count 1 and gets no comma, while the
    // second has 2 and does.
    if (addComma && !c.expectingValue && c.count > 1) {
        out_->push_back(',');
        wroteAny_ = true;
    }
    if (prettyPrint_ && !c.expectingValue && wroteAny_) out_->push_back('\n');
}

void JsonWriter::PutIndent() {
    if (prettyPrint_ && !context().expectingValue && indentation_ > 0)
        out_->append(static_cast<size_t>(indentation_), '\t');
    wroteAny_ = true;
}

void JsonWriter::Push(bool object) {
    WriterContext c;
    c.inObject = object;
    c.inArray = !object;
    stack_.push_back(c);
    if (prettyPrint_) indentation_ += indentValue_;
}

void JsonWriter::Pop() {
    // The root stays even on an unmatched end with validation off, so context() keeps an entry to
    // return.
    if (stack_.size() > 1) stack_.pop_back();
    if (stack_.size() == 1)
        hasReachedEnd_ = true;
    else
        context().expectingValue = false;
    if (prettyPrint_) indentation_ -= indentValue_;
}

void JsonWriter::WriteObjectStart() {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    PutIndent();
    out_->push_back('{');
    Push(true);
}

void JsonWriter::WriteObjectEnd() {
    DoValidation(Condition::InObject);
    PutNewline(false);
    // Pop comes before PutIndent: the bracket takes the parent's indentation, and the parent's
    // cleared expectingValue lets PutIndent write it when the object was a property's value.
    Pop();
    PutIndent();
    out_->push_back('}');
    MaybeFlush();
}

void JsonWriter::WriteArrayStart() {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    PutIndent();
    out_->push_back('[');
    Push(false);
}

void JsonWriter::WriteArrayEnd() {
    DoValidation(Condition::InArray);
    PutNewline(false);
    Pop();
    PutIndent();
    out_->push_back(']');
    MaybeFlush();
}

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation(Condition::Property);
    PutNewline();
    PutIndent();
    detail::AppendQuoted(*out_, name);
    out_->append(prettyPrint_ ? ": " : ":");
    context().expectingValue = true;
}

// The check runs first, so a refused write appends no text. PutNewline and PutIndent must see
// expectingValue before ValueDone clears it, since a value after a name stays on that line.
#define KITBASE_JSON_WRITE_VALUE(expr) \
    DoValidation(Condition::Value);    \
    PutNewline();                      \
    PutIndent();                       \
    expr;                              \
    ValueDone();                       \
    MaybeFlush();

void JsonWriter::Write(bool v) {
    KITBASE_JSON_WRITE_VALUE(out_->append(v ? "true" : "false"))
}
void JsonWriter::Write(int v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendInt(*out_, v))
}
void JsonWriter::Write(long v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendInt(*out_, v))
}
void JsonWriter::Write(long long v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendInt(*out_, v))
}
void JsonWriter::Write(unsigned int v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendUInt(*out_, v))
}
void JsonWriter::Write(unsigned long v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendUInt(*out_, v))
}
void JsonWriter::Write(unsigned long long v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendUInt(*out_, v))
}
void JsonWriter::Write(float v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendFloat(*out_, v, true))
}
void JsonWriter::Write(double v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendDouble(*out_, v, true))
}
void JsonWriter::Write(std::string_view v) {
    KITBASE_JSON_WRITE_VALUE(detail::AppendQuoted(*out_, v))
}
// Without this overload a string literal would convert to bool in preference to string_view.
void JsonWriter::Write(const char* v) {
    if (!v) return Write(nullptr);
    Write(std::string_view(v));
}
void JsonWriter::Write(std::nullptr_t) {
    KITBASE_JSON_WRITE_VALUE(out_->append("null"))
}

#undef KITBASE_JSON_WRITE_VALUE

}  // namespace kitbase::json
