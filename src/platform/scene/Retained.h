#pragma once

#include <utility>

namespace engine {

// A pointer that holds a reference to what it points at, so the object stays alive
// (and its address stays its own) for as long as the pointer is kept. For the few
// places that remember a node across frames without owning it in the tree.
template <class T>
class Retained {
public:
    Retained() = default;
    explicit Retained(T* object) : object_(object) { hold(); }
    Retained(const Retained& other) : object_(other.object_) { hold(); }
    Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Retained& operator=(Retained other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Retained()
    {
        if (object_ != nullptr) {
            object_->release();
        }
    }

    T* get() const { return object_; }

private:
    void hold()
    {
        if (object_ != nullptr) {
            object_->retain();
        }
    }

    T* object_ = nullptr;
};

}  // namespace engine
