/*
 * Gives tokens value semantics over shared nodes: copying a Slot copies its bytes and adds a
 * reference if it points to a node, moving one empties the source, and destroying one gives the
 * reference back. ObjRep and ArrRep hold further slots, so a tree is nodes linked by counted
 * references, and a copied collection shares its contents. New nodes start with one reference,
 * which Adopt hands to a slot. ObjRep pairs a member vector with a lazily built index; ArrRep
 * keeps its elements in a SlotVec that may borrow space from the node.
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

// The order matters: Owns treats the kinds after String as nodes, so a new scalar kind has to come
// before String.
enum class Kind : uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Object, Array };

// A header with the characters right behind it in one allocation and no terminator; 20 characters
// take 8 + 20 bytes.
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

// AddRef raises the count through this base without knowing the node's full type, so the base must
// stay at the node's start address.
struct NodeRep {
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
        o.raw_[0] = static_cast<uint8_t>(Kind::None);
    }
    Slot& operator=(const Slot& o) noexcept {
        if (this != &o) {
            // The copy takes its reference before the old value is released, which happens when
            // `copy` leaves scope holding it.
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
        if (Owns()) Drop();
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
    void SetBool(bool v) { SetScalar(Kind::Bool, v); }
    void SetInt(int32_t v) { SetScalar(Kind::Int, v); }
    void SetLong(int64_t v) { SetScalar(Kind::Long, v); }
    void SetFloat(float v) { SetScalar(Kind::Float, v); }
    void SetDouble(double v) { SetScalar(Kind::Double, v); }
    void SetString(std::string_view s) {
        raw_[0] = static_cast<uint8_t>(Kind::String);
        if (s.size() <= kShortMax) {
            raw_[1] = static_cast<uint8_t>(s.size());
            // An empty view may have a null pointer, which memcpy must not get.
            if (!s.empty()) std::memcpy(raw_ + 2, s.data(), s.size());
        } else {
            raw_[1] = 0xFF;
            SetPtr(StrRep::Make(s));
        }
    }

    Kind kind() const { return static_cast<Kind>(raw_[0]); }
    // Holds a reference to a node (a long string, an object or an array).
    bool Owns() const {
        return kind() > Kind::String || (kind() == Kind::String && raw_[1] == 0xFF);
    }
    bool IsCollection() const { return kind() == Kind::Object || kind() == Kind::Array; }

    // The getters read the payload bytes as the named type, with no conversion and no check of the
    // kind. The caller tests kind() first; l() on an Int slot would take in four bytes that SetInt
    // did not write.
    bool b() const { return Get<bool>(); }
    int32_t i() const { return Get<int32_t>(); }
    int64_t l() const { return Get<int64_t>(); }
    float f() const { return Get<float>(); }
    double d() const { return Get<double>(); }
    // A short string's view points into this slot, so it ends when the slot is moved, changed or
    // destroyed; a long one's lasts as long as its node.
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

    // Byte 0 is the kind and byte 1 a string's length, or 0xFF when bytes 8 to 15 hold a StrRep
    // pointer. Short characters start at byte 2, which leaves room for 14; scalars and node
    // pointers sit at byte 8.
    alignas(8) uint8_t raw_[16];
};

struct Member {
    std::string key;
    Slot value;
};

// An empty index means none is built yet. Code that shifts positions in members has to clear it,
// or Find would compare the wrong members.
struct ObjRep : NodeRep {
    std::vector<Member> members;
    // Open-addressed index of member positions + 1, built for larger objects on first lookup.
    mutable std::vector<uint32_t> index;

    int Find(std::string_view key) const;
    void Set(std::string_view key, Slot value);  // replaces in place or appends
    void Append(Member&& member);                // a key known to be new
    bool Remove(std::string_view key);
    void Clear() {
        members.clear();
        index.clear();
    }

  private:
    void BuildIndex() const;
    void IndexInsert(uint32_t position) const;
};

// The elements of an array. A parsed array keeps them in the same allocation as its node;
// growing past that moves them to a buffer of their own.
class SlotVec {
  public:
    SlotVec() = default;
    SlotVec(const SlotVec&) = delete;
    SlotVec& operator=(const SlotVec&) = delete;
    ~SlotVec() {
        clear();
        if (heap_) ::operator delete(data_);
    }
    // Call it only on an empty vector: the buffer is raw memory, and heap_ stays false so that it
    // is not freed here.
    void UseInline(Slot* buffer, size_t capacity) {
        data_ = buffer;
        cap_ = capacity;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Slot& operator[](size_t i) { return data_[i]; }
    const Slot& operator[](size_t i) const { return data_[i]; }
    Slot* begin() { return data_; }
    Slot* end() { return data_ + size_; }
    const Slot* begin() const { return data_; }
    const Slot* end() const { return data_ + size_; }
    Slot& front() { return data_[0]; }
    Slot& back() { return data_[size_ - 1]; }
    const Slot& front() const { return data_[0]; }
    const Slot& back() const { return data_[size_ - 1]; }

    void reserve(size_t n) {
        if (n > cap_) Regrow(n);
    }
    // Taken by value, so an element of this same vector can be pushed even when Regrow moves the
    // storage. A capacity of 0 becomes 4, and an inline 3 becomes 6.
    void push_back(Slot s) {
        if (size_ == cap_) Regrow(cap_ * 2);
        new (data_ + size_) Slot(std::move(s));
        ++size_;
    }
    Slot* insert(Slot* at, Slot s) {
        // Kept as an index because push_back may move the storage. Inserting x at 1 in a, b, c
        // appends it and swaps it down: a, b, x, c, then a, x, b, c.
        size_t i = static_cast<size_t>(at - data_);
        push_back(std::move(s));
        for (size_t k = size_ - 1; k > i; --k) data_[k].Swap(data_[k - 1]);
        return data_ + i;
    }
    Slot* erase(Slot* at) { return erase(at, at + 1); }
    // Moves the tail over the gap and destroys what is left at the end. Erasing positions 1 and 2
    // of five moves 3 and 4 down and leaves size 3. An empty range moves each tail slot onto
    // itself, which move assignment ignores.
    Slot* erase(Slot* first, Slot* last) {
        Slot* out = first;
        for (Slot* in = last; in != end(); ++in, ++out) *out = std::move(*in);
        for (Slot* p = out; p != end(); ++p) p->~Slot();
        size_ = static_cast<size_t>(out - data_);
        return first;
    }
    void clear() {
        for (size_t i = 0; i < size_; ++i) data_[i].~Slot();
        size_ = 0;
    }

  private:
    void Regrow(size_t n) {
        size_t cap = n < 4 ? 4 : n;
        auto* fresh = static_cast<Slot*>(::operator new(cap * sizeof(Slot)));
        for (size_t i = 0; i < size_; ++i) {
            new (fresh + i) Slot(std::move(data_[i]));
            data_[i].~Slot();
        }
        // Inline storage belongs to the ArrRep allocation and is freed with it.
        if (heap_) ::operator delete(data_);
        data_ = fresh;
        cap_ = cap;
        heap_ = true;
    }

    Slot* data_ = nullptr;
    size_t size_ = 0;
    size_t cap_ = 0;
    bool heap_ = false;
};

struct ArrRep : NodeRep {
    SlotVec items;

    // A node with room for `capacity` elements in the same allocation.
    static ArrRep* Make(size_t capacity) {
        void* memory = ::operator new(sizeof(ArrRep) + capacity * sizeof(Slot));
        auto* rep = new (memory) ArrRep;
        if (capacity)
            rep->items.UseInline(
                reinterpret_cast<Slot*>(static_cast<char*>(memory) + sizeof(ArrRep)), capacity);
        return rep;
    }
    static void Free(ArrRep* rep) {
        // The destructor releases the elements, which may lie in this same block, so the memory
        // goes last.
        rep->~ArrRep();
        ::operator delete(rep);
    }
};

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

}  // namespace kitbase::json::detail
