#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace brawn {

class Material;
class Mesh;

// What the mesh renderers have in common: the mesh they draw and its materials, one per
// sub-mesh (most meshes have one). The front-end draws every active and enabled renderer.
//
// Materials follow the engine convention: sharedMaterial() is the asset, whose changes every
// renderer sharing it shows; material() gives this renderer its own copy on first use and keeps
// returning that copy until another material is assigned, so a tint on it changes this object
// only.
class Renderer : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);

    // The first material, or null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adding it when the list is empty).
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material, made on first use; null when there is
    // no material to copy.
    std::shared_ptr<Material> material();
    // Own copies of every material, made where not yet made.
    const std::vector<std::shared_ptr<Material>>& materials();
    // The same as setSharedMaterial: an assigned material is used as it is, not copied.
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

protected:
    Renderer() = default;
    Renderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    // Lets the skinned renderer follow a change of mesh.
    virtual void onMeshChanged() {}

private:
    std::shared_ptr<Material> ownCopy(std::size_t index);

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    // Slot i holds the copy this renderer made of material i, or null.
    std::vector<std::shared_ptr<Material>> ownCopies_;
};

} // namespace brawn
