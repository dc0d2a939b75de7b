#pragma once
// IPoolObject: told by a ZMKUtility::Pool (with _sendPoolMsg on) when its instance is handed
// out and parked. Implemented next to engine::Behaviour on a pooled template's root.

namespace kitbase::ZMKUtility {

class IPoolObject {
  public:
    virtual ~IPoolObject() = default;
    virtual void OnPoolSpawn() = 0;
    virtual void OnPoolDespawn() = 0;
};

}  // namespace kitbase::ZMKUtility
