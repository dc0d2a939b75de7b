#pragma once
// Canvas: groups the graphics below it for sorting. A canvas with overrideSorting (and any
// canvas with no canvas above it) starts its own draw layer keyed (sortingLayer, sortingOrder);
// layers draw in ascending key, equal keys in the order the layers appear in the tree. A nested
// canvas without overrideSorting draws in its parent's layer. Graphics under no canvas belong
// to the root canvas (the screen), layer (0, 0), which takes pointer events.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Canvas>& f);
    bool overrideSorting = false;
    int sortingLayer = 0;  // the layer's rank; 0 is the default layer
    int sortingOrder = 0;

    // The nearest enabled canvas on the node or above it, or null.
    static Canvas* Of(const class Node* node);
};

}  // namespace engine
