#pragma once
// Base of everything the scene tree owns (nodes and behaviours). Its only job is liveness:
// each object carries a shared token that flips to dead when the tree destroys the object,
// which is what lets a Ref<T> read null afterwards instead of dangling.

#include <memory>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the tree has destroyed the object (after its OnDestroy ran).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

  protected:
    void MarkDead() { life_->alive = false; }

  private:
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
