/*
 * Keeps JSON values in a tagged slot whose first byte gives the kind and decides how the rest is
 * read. Copying a slot that points to a node raises the node's count, moving hands the reference
 * over, and dropping lowers it; at zero the node is deleted, which for a collection destroys the
 * slots inside and so releases nested nodes in turn. Copies of an object or array slot share one
 * collection, so a change through one shows through the other.
 */
#pragma once
// Storage behind the token handles. A `Slot` is 16 bytes: numbers, bools and strings of up to
// 14 bytes live in it; longer strings, objects and arrays are shared, reference-counted nodes.
// Tokens live on one thread at a time, so the counts are plain integers.

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace kitbase::json::detail {

// The order matters: the destructor treats String and the kinds after it as possibly holding a
// pointer, so a new scalar kind belongs before String.
enum class Kind : uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Object, Array };

// Header of a long string; its bytes follow in the same allocation without a terminating null, so
// readers need the size.
struct StrRep {
    uint32_t refs;
    uint32_t size;
    char* Data() { return reinterpret_cast<char*>(this + 1); }

    static StrRep* Make(std::string_view s) {
        auto* rep = static_cast<StrRep*>(::operator new(sizeof(StrRep) + s.size()));
        rep->refs = 1;
        rep->size = static_cast<uint32_t>(s.size());
        std::memcpy(rep->Data(), s.data(), s.size());
        return rep;
    }
};

struct NodeRep {
    // Starts at 1 for the creator, whose reference Adopt takes over without counting.
    uint32_t refs = 1;
    std::string name;  // last key this collection was stored under; used by messages only
};

struct ObjRep;
struct ArrRep;
void Release(ObjRep* rep) noexcept;
void Release(ArrRep* rep) noexcept;

class Slot {
  public:
    static constexpr int kShortMax = 14;

    Slot() noexcept { raw_[0] = static_cast<uint8_t>(Kind::None); }
    Slot(const Slot& o) noexcept {
        std::memcpy(raw_, o.raw_, sizeof raw_);
        AddRef();
    }
    Slot(Slot&& o) noexcept {
        std::memcpy(raw_, o.raw_, sizeof raw_);
        // An emptied source releases nothing when destroyed, so the count stays right without
        // being touched.
        o.raw_[0] = static_cast<uint8_t>(Kind::None);
    }
    Slot& operator=(const Slot& o) noexcept {
        if (this != &o) {
            // The copy takes its reference before the old value goes, so assigning an array's own
            // item to the slot that holds the array works even when that frees the array.
            Slot copy(o);
            Swap(copy);
        }
        return *this;
    }
    Slot& operator=(Slot&& o) noexcept {
        if (this != &o) {
            Drop();
            std::memcpy(raw_, o.raw_, sizeof raw_);
            o.raw_[0] = static_cast<uint8_t>(Kind::None);
        }
        return *this;
    }
    ~Slot() {
        if (kind() >= Kind::String) Drop();
    }

    void Swap(Slot& o) noexcept {
        uint8_t t[16];
        std::memcpy(t, raw_, 16);
        std::memcpy(raw_, o.raw_, 16);
        std::memcpy(o.raw_, t, 16);
    }

    static Slot Null() { return Make(Kind::Null); }
    static Slot Bool(bool v) { return MakeScalar(Kind::Bool, v); }
    static Slot Int(int32_t v) { return MakeScalar(Kind::Int, v); }
    static Slot Long(int64_t v) { return MakeScalar(Kind::Long, v); }
    static Slot Float(float v) { return MakeScalar(Kind::Float, v); }
    static Slot Double(double v) { return MakeScalar(Kind::Double, v); }
    static Slot String(std::string_view s) {
        Slot r;
        r.SetString(s);
        return r;
    }
    // Takes over one reference.
    static Slot Adopt(ObjRep* rep) {
        Slot r = Make(Kind::Object);
        r.SetPtr(rep);
        return r;
    }
    static Slot Adopt(ArrRep* rep) {
        Slot r = Make(Kind::Array);
        r.SetPtr(rep);
        return r;
    }

    // In-place setters for a slot that holds nothing yet (the parser fills its stacks with
    // them: building a slot elsewhere and copying it in would reload bytes just stored).
    void SetNull() { raw_[0] = static_cast<uint8_t>(Kind::Null); }
    // Like the other setters, it writes over the slot without dropping what was there; on a slot
    // holding a long string or a collection the reference would leak.
    void SetBool(bool v) { SetScalar(Kind::Bool, v); }
    void SetInt(int32_t v) { SetScalar(Kind::Int, v); }
    void SetLong(int64_t v) { SetScalar(Kind::Long, v); }
    void SetFloat(float v) { SetScalar(Kind::Float, v); }
    void SetDouble(double v) { SetScalar(Kind::Double, v); }
    void SetString(std::string_view s) {
        raw_[0] = static_cast<uint8_t>(Kind::String);
        if (s.size() <= kShortMax) {
            raw_[1] = static_cast<uint8_t>(s.size());
            if (!s.empty()) std::memcpy(raw_ + 2, s.data(), s.size());
        } else {
            // 0xFF cannot be a short length, so it marks bytes 8 to 15 as a StrRep pointer.
            raw_[1] = 0xFF;
            SetPtr(StrRep::Make(s));
        }
    }

    Kind kind() const { return static_cast<Kind>(raw_[0]); }
    bool IsCollection() const { return kind() == Kind::Object || kind() == Kind::Array; }

    // Unchecked: the accessor must match kind(). SetInt writes four bytes, so l() on an Int slot
    // would also read four that it did not set.
    bool b() const { return Get<bool>(); }
    int32_t i() const { return Get<int32_t>(); }
    int64_t l() const { return Get<int64_t>(); }
    float f() const { return Get<float>(); }
    double d() const { return Get<double>(); }
    // For a short string the view points into this slot, so it ends with the slot and goes stale
    // when the slot is moved from or overwritten.
    std::string_view str() const {
        if (raw_[1] != 0xFF) return {reinterpret_cast<const char*>(raw_ + 2), raw_[1]};
        StrRep* s = Ptr<StrRep>();
        return {s->Data(), s->size};
    }
    ObjRep* obj() const { return Ptr<ObjRep>(); }
    ArrRep* arr() const { return Ptr<ArrRep>(); }
    NodeRep* node() const;  // object or array only

  private:
    static Slot Make(Kind k) {
        Slot r;
        r.raw_[0] = static_cast<uint8_t>(k);
        return r;
    }
    template <class T>
    static Slot MakeScalar(Kind k, T v) {
        Slot r = Make(k);
        std::memcpy(r.raw_ + 8, &v, sizeof v);
        return r;
    }
    template <class T>
    void SetScalar(Kind k, T v) {
        raw_[0] = static_cast<uint8_t>(k);
        std::memcpy(raw_ + 8, &v, sizeof v);
    }
    template <class T>
    T Get() const {
        T v;
        std::memcpy(&v, raw_ + 8, sizeof v);
        return v;
    }
    template <class T>
    T* Ptr() const {
        T* p;
        std::memcpy(&p, raw_ + 8, sizeof p);
        return p;
    }
    template <class T>
    void SetPtr(T* p) {
        std::memcpy(raw_ + 8, &p, sizeof p);
    }
    void AddRef() noexcept;
    void Drop() noexcept;

    // Byte 0 is the kind. A short string has its length in byte 1 and its text from byte 2, so
    // "hello" takes bytes 2 to 6; scalars and pointers start at byte 8, where they are aligned.
    alignas(8) uint8_t raw_[16];
};

struct Member {
    std::string key;
    Slot value;
};

struct ObjRep : NodeRep {
    std::vector<Member> members;
    // Open-addressed index of member positions + 1, built for larger objects on first lookup.
    mutable std::vector<uint32_t> index;

    int Find(std::string_view key) const;
    void Set(std::string_view key, Slot value);  // replaces in place or appends
    void Append(Member&& member);                // a key known to be new
    bool Remove(std::string_view key);
    // The index goes too, as its positions would point at members that are gone.
    void Clear() {
        members.clear();
        index.clear();
    }

  private:
    void BuildIndex() const;
    void IndexInsert(uint32_t position) const;
};

struct ArrRep : NodeRep {
    std::vector<Slot> items;
};

// Reads a stored ObjRep or ArrRep pointer as its base, which relies on NodeRep lying at the very
// start of both; giving them a virtual function or another base ahead of it would break this.
inline NodeRep* Slot::node() const {
    return Ptr<NodeRep>();
}

inline void Slot::AddRef() noexcept {
    switch (kind()) {
        case Kind::String:
            if (raw_[1] == 0xFF) ++Ptr<StrRep>()->refs;
            break;
        case Kind::Object:
        case Kind::Array:
            ++Ptr<NodeRep>()->refs;
            break;
        default:
            break;
    }
}

inline void Slot::Drop() noexcept {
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
    // Left as None so that the destructor or a second Drop does not release again.
    raw_[0] = static_cast<uint8_t>(Kind::None);
}

inline void Release(ObjRep* rep) noexcept {
    if (--rep->refs == 0) delete rep;
}
inline void Release(ArrRep* rep) noexcept {
    if (--rep->refs == 0) delete rep;
}

}  // namespace kitbase::json::detail
