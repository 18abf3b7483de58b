#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something that lives as long as a Ref holds it, and at least to the end of the frame in which it was made.
/// Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object starts to die.
    std::weak_ptr<void> lifetime() const;
    void keepUntilFrameEnd();
    int referenceCount() const { return references_; }

private:
    template <class>
    friend class Ref;
    void retain() { ++references_; }
    void release();

    int references_ = 0;
    bool dying_ = false;
    mutable std::shared_ptr<void> lifetime_;
};

/// Lets go of what was only being kept until the frame's end. The frame loop calls it.
void releaseFrameObjects();

/// A shared owner.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) static_cast<Object*>(object_)->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) static_cast<Object*>(object_)->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// A pointer that becomes null when its object dies: the way to remember a node that may be removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifetime_ = object->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

/// A new object, which dies at the end of the frame unless a parent or a Ref holds it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepUntilFrameEnd();
    return object;
}

}  // namespace engine
