#pragma once
// FieldTable<T> (FieldTable.h) declared, for the headers of components that describe their
// template fields: `static void DescribeFields(engine::FieldTable<MyComponent>& f);`.

namespace engine {

template <class T>
class FieldTable;

}  // namespace engine
