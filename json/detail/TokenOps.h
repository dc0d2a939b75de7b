#pragma once
// Tree operations shared by the token classes: member access, deep copy, merge, equality.
// Members are always addressed by the object's own key, never by a token's name.

#include <string_view>

#include "json/JToken.h"
#include "json/detail/Node.h"

namespace kitbase::json::detail {

JToken MemberOf(const ObjRep* rep, std::string_view key);  // or a none token named `key`
void SetMember(ObjRep* rep, std::string_view key, JToken value);
Slot CopySlot(const Slot& s, int depth);
void MergeObjects(ObjRep* target, const ObjRep* source, int depth);
void MergeArrays(ArrRep* target, const ArrRep* source, int depth);
bool SlotEquals(const Slot& a, const Slot& b);
size_t SlotHash(const Slot& s);

}  // namespace kitbase::json::detail
