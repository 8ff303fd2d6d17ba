#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/object.h"

namespace brawn {

// Thrown when code follows a reference whose target is missing or destroyed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle to a scene object or component. It never owns its target and tests as
// absent once the target has been destroyed, so objects may point at each other freely.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) {
            token_ = static_cast<const Object*>(target)->liveToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.token()) {}

    explicit operator bool() const { return ptr_ != nullptr && !token_.expired(); }
    // The target, or nullptr when absent.
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }

    void reset() { *this = Ref(); }
    const std::weak_ptr<const void>& token() const { return token_; }

    // Two references are equal when they name the same live target, or are both absent.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& deref() const {
        if (!*this) {
            throw MissingReference(ptr_ ? "reference to a destroyed object"
                                        : "reference that was never set");
        }
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

// Casts a reference to a more derived type; absent when the target is of another type.
template <class To, class From> Ref<To> refCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.get()));
}

} // namespace brawn
