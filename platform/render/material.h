#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace brawn {

class Texture;

// How a surface looks: a colour that tints it, textures by shader property name ("_MainTex"
// the main one, others for normal or emission maps) and the shader that draws it. A material
// is an asset held by std::shared_ptr<Material>: changing it changes every renderer that
// shares it. A renderer's material() gives it its own copy instead.
class Material {
public:
    static constexpr const char* mainTextureProperty = "_MainTex";

    explicit Material(std::string name, Color color = Color::white(), std::string shader = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Empty for the front-end's default lit shader.
    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    // A null texture clears the property.
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
    // Null when the property has no texture.
    std::shared_ptr<Texture> texture(const std::string& property) const;
    bool hasTexture(const std::string& property) const { return textures_.count(property) > 0; }
    std::shared_ptr<Texture> mainTexture() const { return texture(mainTextureProperty); }
    void setMainTexture(std::shared_ptr<Texture> texture) {
        setTexture(mainTextureProperty, std::move(texture));
    }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

    // A copy that shares the textures but not the settings, named as engines name instances.
    std::shared_ptr<Material> instance() const;

private:
    std::string name_;
    Color color_;
    std::string shader_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace brawn
