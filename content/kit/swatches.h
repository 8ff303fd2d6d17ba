#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace brawn {
class Material;
class Texture;
} // namespace brawn

namespace brawn::content {

// A palette texture of flat colour swatches and the one material that shows it: meshes whose
// parts take a swatch's texture coordinate (MeshBuilder::paint) draw many colours at once,
// which keeps a crowd of figures to a few draws.
class Swatches {
public:
    explicit Swatches(const std::string& name);
    // The palette of this name that every load of the run shares, with a material of its own:
    // a colour keeps its swatch for the whole run, so meshes painted from it can be built once
    // and kept.
    static Swatches shared(const std::string& name);

    // The texture coordinate of the middle of `color`'s swatch, added when new.
    Vec2 of(Color color);
    const std::shared_ptr<Material>& material() const { return material_; }

private:
    struct Palette {
        std::shared_ptr<Texture> texture;
        std::vector<Color> colors;
    };

    Swatches(std::shared_ptr<Palette> palette, const std::string& name);
    void paintLast();

    std::shared_ptr<Palette> palette_;
    std::shared_ptr<Material> material_;
};

} // namespace brawn::content
