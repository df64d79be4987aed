// Generation-checked references. Every engine object (game object or component) has a slot in
// one process-wide table; a handle is (slot, generation) and reads as absent once its object
// is destroyed, even if the slot is reused. This is the only global of the engine layer: it
// lets a handle be resolved without knowing which engine made it, and stale handles from a
// previous engine (tests make many) still read as absent.
//
// Checked builds (debug builds, and the sanitizer build, which defines MEADOW_CHECKED_HANDLES)
// stop with a message naming the object when `->` or `*` is used on a handle that reads
// absent; get() and `if (handle)` still just read absent. Release builds pay nothing for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#if !defined(NDEBUG) && !defined(MEADOW_CHECKED_HANDLES)
#define MEADOW_CHECKED_HANDLES 1
#endif

#ifdef MEADOW_CHECKED_HANDLES
#include <string>
#endif

namespace engine {

class Object;

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t gen = 0;  // 0 is never a live generation
    constexpr bool operator==(const ObjectId&) const = default;
};

class ObjectTable {
public:
    static ObjectId Add(Object* object);
    static void Remove(ObjectId id);
    static Object* Get(ObjectId id) {
        if (id.slot >= slots_.size())
            return nullptr;
        const Slot& s = slots_[id.slot];
        return s.gen == id.gen ? s.object : nullptr;
    }
    // Stops the program: `id` was dereferenced but reads absent. Names what it pointed at
    // when that is still known.
    [[noreturn]] static void FailDereference(ObjectId id);
#ifdef MEADOW_CHECKED_HANDLES
    // Keeps what an object about to be destroyed is, for the message of a later dereference.
    // The engine calls it while the object can still say what it is.
    static void RecordDying(ObjectId id, std::string what);
#endif

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t gen = 1;
#ifdef MEADOW_CHECKED_HANDLES
        std::string dead;  // what the slot held last, for messages
#endif
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> free_;
};

// Base of everything a handle can point at.
class Object {
public:
    Object() : id_(ObjectTable::Add(this)) {}
    virtual ~Object() { ObjectTable::Remove(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    Handle(T& object) : id_(static_cast<const Object&>(object).id()) {}
    template <typename U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Get(id_)); }
    T* operator->() const { return Dereference(); }
    T& operator*() const { return *Dereference(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

private:
    T* Dereference() const {
        T* t = get();
#ifdef MEADOW_CHECKED_HANDLES
        if (!t)
            ObjectTable::FailDereference(id_);
#endif
        return t;
    }

    ObjectId id_;
};

}  // namespace engine
