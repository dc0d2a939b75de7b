/*
 * Operations on the slots behind tokens: lookup and replacement of members, deep copy, merge,
 * equality and hash. Copy and merge recurse. MergeObjects and MergeArrays call each other where
 * both sides hold the same kind of container and otherwise put in a CopySlot of the source value,
 * so merged-in containers are new nodes. The depth argument travels through all three and is
 * checked on entering a container. Equality and hash treat scalars by kind and value, and
 * containers by node identity.
 */
#include "json/detail/TokenOps.h"

#include <functional>

#include "json/JType.h"
#include "json/JsonException.h"

namespace kitbase::json::detail {

namespace {

// A depth equal to kMaxJsonDepth still passes; one more throws. In a merge the throw can come
// after earlier members have already changed the target.
void CheckDepth(int depth, const char* what) {
    if (depth > kMaxJsonDepth)
        throw JsonException(std::string("Max allowed object depth reached while ") + what);
}

}  // namespace

JToken MemberOf(const ObjRep* rep, std::string_view key) {
    int at = rep->Find(key);
    if (at < 0) return JToken::FromSlot(Slot(), key);
    return JToken::FromSlot(rep->members[static_cast<size_t>(at)].value, key);
}

void SetMember(ObjRep* rep, std::string_view key, JToken value) {
    Slot s = value.slot();
    // The name lives in the node, so it is set before the slot is moved away, and other slots that
    // share the node see it too.
    if (s.IsCollection()) s.node()->name.assign(key);
    rep->Set(key, std::move(s));
}

Slot CopySlot(const Slot& s, int depth) {
    if (s.kind() == Kind::Object) {
        CheckDepth(depth, "copying JSON tokens");
        auto* rep = new ObjRep;
        // The slot owns the node before any child is copied, so a depth error further down
        // releases the half-built copy.
        Slot result = Slot::Adopt(rep);
        const auto& members = s.obj()->members;
        rep->members.reserve(members.size());
        for (const auto& m : members) {
            Slot child = CopySlot(m.value, depth + 1);
            // A copied container starts without a name and takes the key it sits under; array
            // elements get none.
            if (child.IsCollection()) child.node()->name = m.key;
            rep->members.push_back({m.key, std::move(child)});
        }
        return result;
    }
    if (s.kind() == Kind::Array) {
        CheckDepth(depth, "copying JSON tokens");
        auto* rep = ArrRep::Make(s.arr()->items.size());
        Slot result = Slot::Adopt(rep);
        const auto& items = s.arr()->items;
        rep->items.reserve(items.size());
        for (const auto& item : items) rep->items.push_back(CopySlot(item, depth + 1));
        return result;
    }
    return s;
}

// Keys present on both sides merge when both values are objects or both arrays; otherwise the
// source wins, null included. Target {"a":{"x":1},"b":2} with source {"a":{"y":3},"b":[4]} gives
// {"a":{"x":1,"y":3},"b":[4]}.
void MergeObjects(ObjRep* target, const ObjRep* source, int depth) {
    if (target == source) return;
    CheckDepth(depth, "merging JSON tokens");
    // By index: a merge may grow the target, which could be inside the source.
    for (size_t i = 0; i < source->members.size(); ++i) {
        const Member& m = source->members[i];
        int at = target->Find(m.key);
        if (at >= 0) {
            Slot& t = target->members[static_cast<size_t>(at)].value;
            if (t.kind() == Kind::Object && m.value.kind() == Kind::Object) {
                // A second slot on the same node keeps it alive through the recursion, whatever
                // happens to the target's member storage.
                Slot keep = t;
                MergeObjects(keep.obj(), m.value.obj(), depth + 1);
                continue;
            }
            if (t.kind() == Kind::Array && m.value.kind() == Kind::Array) {
                Slot keep = t;
                MergeArrays(keep.arr(), m.value.arr(), depth + 1);
                continue;
            }
        }
        std::string key = m.key;
        Slot copy = CopySlot(m.value, depth + 1);
        if (copy.IsCollection()) copy.node()->name = key;
        target->Set(key, std::move(copy));
    }
}

// Merges by position and does not append: [1,2,3] with source [7,{"a":1}] gives [7,{"a":1},3].
void MergeArrays(ArrRep* target, const ArrRep* source, int depth) {
    if (target == source) return;
    CheckDepth(depth, "merging JSON tokens");
    for (size_t i = 0; i < source->items.size(); ++i) {
        const Slot& s = source->items[i];
        if (i < target->items.size()) {
            Slot t = target->items[i];
            if (t.kind() == Kind::Object && s.kind() == Kind::Object) {
                MergeObjects(t.obj(), s.obj(), depth + 1);
            } else if (t.kind() == Kind::Array && s.kind() == Kind::Array) {
                MergeArrays(t.arr(), s.arr(), depth + 1);
            } else {
                Slot copy = CopySlot(s, depth + 1);
                target->items[i] = std::move(copy);
            }
        } else {
            Slot copy = CopySlot(s, depth + 1);
            target->items.push_back(std::move(copy));
        }
    }
}

// Int 1 and Long 1 differ because their kinds do, and a NaN is unequal to itself. Two containers
// with the same content are equal only if they are one node.
bool SlotEquals(const Slot& a, const Slot& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::None:
        case Kind::Null:
            return true;
        case Kind::Bool:
            return a.b() == b.b();
        case Kind::Int:
            return a.i() == b.i();
        case Kind::Long:
            return a.l() == b.l();
        case Kind::Float:
            return a.f() == b.f();
        case Kind::Double:
            return a.d() == b.d();
        case Kind::String:
            return a.str() == b.str();
        case Kind::Object:
        case Kind::Array:
            return a.node() == b.node();
    }
    return false;
}

size_t SlotHash(const Slot& s) {
    switch (s.kind()) {
        case Kind::None:
        case Kind::Null:
            return 0;
        case Kind::Bool:
            return std::hash<bool>()(s.b());
        case Kind::Int:
            return std::hash<int32_t>()(s.i());
        case Kind::Long:
            return std::hash<int64_t>()(s.l());
        case Kind::Float:
            // 0.0 and -0.0 are equal in SlotEquals, so both must hash alike.
            return s.f() == 0 ? 0 : std::hash<float>()(s.f());
        case Kind::Double:
            return s.d() == 0 ? 0 : std::hash<double>()(s.d());
        case Kind::String:
            return std::hash<std::string_view>()(s.str());
        case Kind::Object:
        case Kind::Array:
            return std::hash<const void*>()(s.node());
    }
    return 0;
}

}  // namespace kitbase::json::detail
