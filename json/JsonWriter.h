#pragma once
// JsonWriter: a streaming writer with a compact and a pretty form (tabs, "\n", ": ") and a
// validation state machine that refuses writes which would not make one JSON object or array.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kitbase::json {

namespace detail {
class TreeWriter;
}

class JsonWriter {
  public:
    JsonWriter();                              // into its own buffer (see ToString)
    explicit JsonWriter(std::string& buffer);  // appends to `buffer`
    explicit JsonWriter(std::ostream& sink);   // streams to `sink`
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);
    void Write(bool value);
    void Write(int value);
    void Write(long value);
    void Write(long long value);
    void Write(unsigned int value);
    void Write(unsigned long value);
    void Write(unsigned long long value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(const std::string& value) { Write(std::string_view(value)); }
    void Write(const char* value);  // nullptr writes null
    void Write(std::nullptr_t);     // the null string: "null"

    void Reset();
    std::string ToString() const;  // the text written, or "" when streaming to a sink
    void Flush();                  // hands buffered text to the sink

    bool PrettyPrint() const { return prettyPrint_; }
    void SetPrettyPrint(bool on) { prettyPrint_ = on; }
    bool Validate() const { return validate_; }
    void SetValidate(bool on) { validate_ = on; }
    int IndentValue() const { return indentValue_; }
    void SetIndentValue(int units) { indentValue_ = units; }
    std::ostream* TextWriter() const { return sink_; }

  private:
    struct WriterContext {
        int count = 0;
        bool inArray = false;
        bool inObject = false;
        bool expectingValue = false;
    };
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    void DoValidation(Condition cond);
    void PutNewline(bool addComma = true);
    void PutIndent();
    void Push(bool object);
    void Pop();
    void ValueDone() { context().expectingValue = false; }
    WriterContext& context() { return stack_.back(); }
    void MaybeFlush();

    std::string own_;
    std::string* out_;
    std::ostream* sink_ = nullptr;
    std::vector<WriterContext> stack_;
    WriterContext ended_;  // the context after the top-level value closed
    bool hasReachedEnd_ = false;
    int indentation_ = 0;
    int indentValue_ = 1;
    bool prettyPrint_ = false;
    bool validate_ = true;
    bool wroteAny_ = false;
    friend class detail::TreeWriter;
};

}  // namespace kitbase::json
