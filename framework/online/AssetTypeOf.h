#pragma once
// The engine asset type that a typed load of C++ asset class T asks for: T::kAssetType when
// the class declares one, the known engine classes below, else AssetType::Any (the typed loaders
// in registration order, text last; the result is then checked with dynamic_pointer_cast).

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace kitbase {

template <class T>
struct AssetTypeOf {
    static constexpr engine::AssetType value = [] {
        if constexpr (requires { T::kAssetType; }) {
            return static_cast<engine::AssetType>(T::kAssetType);
        } else {
            return engine::AssetType::Any;
        }
    }();
};
template <>
struct AssetTypeOf<engine::TextAsset> {
    static constexpr engine::AssetType value = engine::AssetType::Text;
};
template <>
struct AssetTypeOf<engine::Template> {
    static constexpr engine::AssetType value = engine::AssetType::Template;
};

template <class T>
inline constexpr engine::AssetType kAssetTypeOf = AssetTypeOf<T>::value;

}  // namespace kitbase
