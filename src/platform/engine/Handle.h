// Generation-checked references. Every engine object (game object or component) has a slot in
// one process-wide table; a handle is (slot, generation) and reads as absent once its object
// is destroyed, even if the slot is reused. This is the only global of the engine layer: it
// lets a handle be resolved without knowing which engine made it, and stale handles from a
// previous engine (tests make many) still read as absent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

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

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t gen = 1;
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
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace engine
