#pragma once
// MeshModifier: a component that reshapes the mesh of the Image on its node before it is drawn
// (the mesh is in the node's own space). The Image asks the one that registered with it.

#include "engine/core/Behaviour.h"
#include "engine/ui/detail/ImageMesh.h"

namespace engine {

class Image;

class MeshModifier : public Behaviour {
  public:
    // `image` is the Image being drawn; `mesh` holds its vertices and triangles.
    virtual void ModifyMesh(const Image& image, Mesh& mesh) = 0;
};

}  // namespace engine
