/*
 * Turns the reader's token stream into a slot tree, with a vector of frames in place of call
 * recursion. BuildTree collects members and array elements on separate stacks, and each frame
 * notes where its container's entries begin. At a closing bracket MakeObject or MakeArray moves
 * those entries into a new node and cuts them off the stack. The node then goes to the parent
 * frame or, when no frame is left, is returned.
 */
#include "json/detail/TreeBuilder.h"

#include <vector>

namespace kitbase::json::detail {

namespace {

// Up to this many entries, duplicates are found by scanning the members kept so far; larger
// objects use the node's Find and Append.
constexpr size_t kSmallObject = 8;

// Fills an empty slot in place.
inline void SetScalar(Slot& s, const ReaderCore& r, JsonToken t) {
    switch (t) {
        case JsonToken::Int:
            s.SetInt(r.intValue);
            break;
        case JsonToken::Long:
            s.SetLong(r.longValue);
            break;
        case JsonToken::Float:
            s.SetFloat(r.floatValue);
            break;
        case JsonToken::Double:
            s.SetDouble(r.doubleValue);
            break;
        case JsonToken::String:
            s.SetString(r.text);
            break;
        case JsonToken::Boolean:
            s.SetBool(r.boolValue);
            break;
        case JsonToken::Null:
            s.SetNull();
            break;
        // Leaves the slot as None, which is how BuildTree answers a first token that starts no
        // value.
        default:
            break;
    }
}

// A later duplicate key replaces the earlier value in its place.
ObjRep* MakeObject(std::vector<Member>& members, size_t start) {
    // With duplicates the reserved room is an upper bound: {"a":1,"b":2,"a":3} reserves three
    // members and keeps two, a = 3 and then b = 2.
    auto* rep = new ObjRep;
    const size_t n = members.size() - start;
    rep->members.reserve(n);
    auto first = members.begin() + static_cast<std::ptrdiff_t>(start);
    if (n <= kSmallObject) {
        for (auto it = first; it != members.end(); ++it) {
            bool replaced = false;
            for (Member& m : rep->members) {
                if (m.key.size() == it->key.size() && m.key == it->key) {
                    m.value = std::move(it->value);
                    replaced = true;
                    break;
                }
            }
            if (!replaced) rep->members.push_back(std::move(*it));
        }
    } else {
        for (auto it = first; it != members.end(); ++it) {
            int at = rep->Find(it->key);
            if (at >= 0)
                rep->members[at].value = std::move(it->value);
            else
                rep->Append(std::move(*it));
        }
    }
    // Entries below start belong to outer objects that are still open, so just the tail goes.
    members.erase(first, members.end());
    return rep;
}

ArrRep* MakeArray(std::vector<Slot>& items, size_t start) {
    auto* rep = ArrRep::Make(items.size() - start);
    // The range may run to the top of the stack because inner arrays were cut off when they
    // closed.
    for (size_t i = start; i < items.size(); ++i) rep->items.push_back(std::move(items[i]));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(start), items.end());
    return rep;
}

}  // namespace

Slot BuildTree(ReaderCore& r, JsonToken first, JsonToken& last) {
    // Set before the early return, so a lone scalar reports itself as the last token.
    last = first;
    if (first != JsonToken::ObjectStart && first != JsonToken::ArrayStart) {
        Slot s;
        SetScalar(s, r, first);
        return s;
    }

    struct Frame {
        bool object;
        size_t start;
    };
    std::vector<Frame> frames;
    std::vector<Member> members;
    std::vector<Slot> items;
    frames.reserve(16);
    items.reserve(64);
    members.reserve(32);
    frames.push_back({first == JsonToken::ObjectStart, 0});

    for (;;) {
        JsonToken t = r.Next();
        last = t;
        Slot value;
        switch (t) {
            case JsonToken::PropertyName:
                // The empty slot waits for the value that follows, which is why later code fills
                // members.back().
                members.push_back(Member{std::string(r.text), Slot()});
                continue;
            case JsonToken::ObjectStart:
                // The start indexes members for an object and items for an array. In {"a":{"b":1}}
                // the frames start at 0 and 1; closing the inner one cuts [a, b] back to [a].
                frames.push_back({true, members.size()});
                continue;
            case JsonToken::ArrayStart:
                frames.push_back({false, items.size()});
                continue;
            case JsonToken::ObjectEnd:
                // The frame's start is needed here, so the pop comes after the node is built.
                value = Slot::Adopt(MakeObject(members, frames.back().start));
                frames.pop_back();
                break;
            case JsonToken::ArrayEnd:
                value = Slot::Adopt(MakeArray(items, frames.back().start));
                frames.pop_back();
                break;
            case JsonToken::None:
                return Slot();  // unreachable: the reader fails first
            default:
                if (frames.back().object) {
                    SetScalar(members.back().value, r, t);
                } else {
                    items.emplace_back();
                    SetScalar(items.back(), r, t);
                }
                continue;
        }
        if (frames.empty()) return value;
        if (frames.back().object) {
            Member& m = members.back();
            // Once the inner members are cut off, the top member is the property that was waiting
            // for this container.
            if (value.IsCollection()) value.node()->name = m.key;
            m.value = std::move(value);
        } else {
            items.push_back(std::move(value));
        }
    }
}

}  // namespace kitbase::json::detail
