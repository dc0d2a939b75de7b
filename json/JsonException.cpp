/*
 * Turns error details into the fixed message texts of the library's exceptions: the factories and
 * the index constructor build a string for the base class, and the type-name switch supplies the
 * token kind quoted in one of them.
 */
#include "json/JsonException.h"

namespace kitbase::json {

const char* JTypeName(JType type) {
    switch (type) {
        case JType::None:
            return "None";
        case JType::Null:
            return "Null";
        case JType::Bool:
            return "Bool";
        case JType::Number:
            return "Number";
        case JType::String:
            return "String";
        case JType::Object:
            return "Object";
        case JType::Array:
            return "Array";
    }
    // Reached only for a value outside the enumerators, such as one cast from 9; it is then named
    // like None.
    return "None";
}

// With op "Add", a Number token and the name "hp", the text is: Try to do Add() on Number token!
// (name="hp")
JInvalidTypeException JInvalidTypeException::Operation(std::string_view op, JType type,
                                                       std::string_view name) {
    std::string m = "Try to do ";
    m.append(op).append("() on ").append(JTypeName(type)).append(" token! (name=\"");
    m.append(name).append("\")");
    return JInvalidTypeException(m);
}

JInvalidTypeException JInvalidTypeException::Cast(std::string_view from, std::string_view to) {
    std::string m = "Can not cast from ";
    m.append(from).append(" to ").append(to).append("!");
    return JInvalidTypeException(m);
}

// The index is printed as passed, sign included: "Index -1 out of array range!
// (count=3,name="a")".
JIndexOutOfRangeException::JIndexOutOfRangeException(long long index, int count,
                                                     std::string_view name)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" +
                    std::to_string(count) + ",name=\"" + std::string(name) + "\")") {}

}  // namespace kitbase::json
