/*
 * Releases shared nodes and finds object members by key. Small objects are scanned; larger ones
 * get a probing hash index that Find builds on demand, Append keeps up to date and Remove
 * discards. When the last reference to a node goes, destroying it releases the slots inside, and
 * so nested nodes in turn.
 */
#include "json/detail/Node.h"

namespace kitbase::json::detail {

namespace {

constexpr size_t kLinearLimit = 8;

uint64_t HashKey(std::string_view key) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    // Folds high bits into the low ones, since the table mask keeps only low bits.
    return h ^ (h >> 29);
}

}  // namespace

void Slot::Drop() noexcept {
    switch (kind()) {
        case Kind::String:
            if (raw_[1] == 0xFF) {
                StrRep* s = Ptr<StrRep>();
                if (--s->refs == 0) ::operator delete(s);
            }
            break;
        case Kind::Object:
            Release(Ptr<ObjRep>());
            break;
        case Kind::Array:
            Release(Ptr<ArrRep>());
            break;
        default:
            break;
    }
    raw_[0] = static_cast<uint8_t>(Kind::None);
}

void Release(ObjRep* rep) noexcept {
    if (--rep->refs == 0) delete rep;
}
void Release(ArrRep* rep) noexcept {
    // Not a plain delete: the node's allocation may include its elements, and Free matches how
    // Make obtained it.
    if (--rep->refs == 0) ArrRep::Free(rep);
}

int ObjRep::Find(std::string_view key) const {
    const size_t n = members.size();
    if (n <= kLinearLimit) {
        for (size_t i = 0; i < n; ++i)
            if (members[i].key == key) return static_cast<int>(i);
        return -1;
    }
    if (index.empty()) BuildIndex();
    const size_t mask = index.size() - 1;
    // Ends because the table is kept at least half empty; a 0 entry proves the key absent.
    for (size_t at = HashKey(key) & mask;; at = (at + 1) & mask) {
        uint32_t v = index[at];
        if (v == 0) return -1;
        if (members[v - 1].key == key) return static_cast<int>(v - 1);
    }
}

void ObjRep::BuildIndex() const {
    // Nine members need 18 places, so 16 doubles to 32.
    size_t cap = 16;
    while (cap < members.size() * 2) cap <<= 1;
    index.assign(cap, 0);
    for (size_t i = 0; i < members.size(); ++i) IndexInsert(static_cast<uint32_t>(i));
}

void ObjRep::IndexInsert(uint32_t position) const {
    const size_t mask = index.size() - 1;
    size_t at = HashKey(members[position].key) & mask;
    while (index[at] != 0) at = (at + 1) & mask;
    index[at] = position + 1;
}

void ObjRep::Set(std::string_view key, Slot value) {
    int at = Find(key);
    if (at >= 0) {
        members[at].value = std::move(value);
        return;
    }
    Append(Member{std::string(key), std::move(value)});
}

void ObjRep::Append(Member&& member) {
    members.push_back(std::move(member));
    if (!index.empty()) {
        if (members.size() * 2 > index.size())
            BuildIndex();
        else
            IndexInsert(static_cast<uint32_t>(members.size() - 1));
    }
}

bool ObjRep::Remove(std::string_view key) {
    int at = Find(key);
    if (at < 0) return false;
    members.erase(members.begin() + at);
    // Erasing shifts the later positions, which the index stores.
    index.clear();
    return true;
}

}  // namespace kitbase::json::detail
