/*
 * Names the reader's tokens; the four number kinds tell which numeric result of the reader is
 * current.
 */
#pragma once
// What `JsonReader::Read` reports.

namespace kitbase::json {

enum class JsonToken {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

}  // namespace kitbase::json
