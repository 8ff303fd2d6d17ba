#include "content/kit/body_meshes.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "platform/render/mesh.h"

namespace brawn::content {

namespace {

// Rings of twelve points keep the figures light; the head gets a few more for its profile.
constexpr int limbSides = 12;
constexpr int torsoSides = 16;
constexpr int headSides = 16;

// Squarer rings for the chest and jaw read as muscle and bone; limbs stay round.
constexpr float torsoRoundness = 2.4f;
constexpr float jawRoundness = 2.5f;

struct Build {
    float bulk;
    float height;
};

// Every section of a part made wider by the build.
std::vector<Section> built(std::vector<Section> sections, float bulk) {
    for (Section& s : sections) {
        s.across *= bulk;
        s.deep *= bulk;
        s.mounds *= bulk;
        s.forward *= bulk;
    }
    return sections;
}

std::shared_ptr<Mesh> turned(const std::string& name, const std::vector<Section>& rest,
                             const std::vector<Section>& flexed, int sides, float roundness) {
    MeshBuilder b;
    b.sweep(ringsFor(rest), sides, lathe(rest, roundness),
            flexed.empty() ? Surface{} : lathe(flexed, roundness));
    return b.build(name);
}

// From the top of the neck down into the trunks. At full muscle the chest, the shoulders and
// the neck swell, the waist hardly does: the V of a body builder.
std::shared_ptr<Mesh> torso(const std::string& name, Build k) {
    const float h = k.height;
    const std::vector<Section> rest{
        {1.07f * h, 0, 0},
        {1.05f * h, 0.115f, 0.11f},
        {0.94f * h, 0.125f, 0.12f, -0.01f},
        {0.86f * h, 0.29f, 0.165f, -0.02f},
        {0.79f * h, 0.47f, 0.22f},
        {0.68f * h, 0.5f, 0.25f, 0.015f, 0.05f},
        {0.56f * h, 0.47f, 0.25f, 0.02f, 0.05f},
        {0.44f * h, 0.41f, 0.225f, 0.01f},
        {0.3f * h, 0.36f, 0.205f, 0.01f},
        {0.15f * h, 0.33f, 0.195f, 0.01f},
        {0.02f * h, 0.34f, 0.2f},
        {-0.08f * h, 0.3f, 0.18f},
        {-0.1f * h, 0, 0},
    };
    const std::vector<Section> flexed{
        {1.07f * h, 0, 0},
        {1.05f * h, 0.14f, 0.13f},
        {0.94f * h, 0.165f, 0.15f, -0.01f},
        {0.87f * h, 0.4f, 0.2f, -0.02f},
        {0.8f * h, 0.63f, 0.29f},
        {0.68f * h, 0.65f, 0.32f, 0.03f, 0.1f},
        {0.55f * h, 0.57f, 0.31f, 0.035f, 0.08f},
        {0.43f * h, 0.48f, 0.26f, 0.015f},
        {0.3f * h, 0.39f, 0.22f, 0.01f},
        {0.15f * h, 0.345f, 0.2f, 0.01f},
        {0.02f * h, 0.35f, 0.205f},
        {-0.08f * h, 0.3f, 0.18f},
        {-0.1f * h, 0, 0},
    };
    return turned(name + "Torso", built(rest, k.bulk), built(flexed, k.bulk), torsoSides,
                  torsoRoundness);
}

std::shared_ptr<Mesh> trunks(const std::string& name, Build k) {
    const float h = k.height;
    return turned(name + "Trunks",
                  built({{0.11f * h, 0, 0},
                         {0.1f * h, 0.355f, 0.215f},
                         {0.0f, 0.37f, 0.23f},
                         {-0.12f * h, 0.385f, 0.24f},
                         {-0.22f * h, 0.36f, 0.225f},
                         {-0.27f * h, 0.22f, 0.15f},
                         {-0.28f * h, 0, 0}},
                        k.bulk),
                  {}, torsoSides, torsoRoundness);
}

std::shared_ptr<Mesh> waistband(const std::string& name, Build k) {
    const float h = k.height;
    return turned(name + "Waistband",
                  built({{0.125f * h, 0.3f, 0.18f},
                         {0.115f * h, 0.365f, 0.225f},
                         {0.06f * h, 0.375f, 0.235f},
                         {0.03f * h, 0.38f, 0.24f},
                         {0.02f * h, 0.36f, 0.22f}},
                        k.bulk),
                  {}, torsoSides, torsoRoundness);
}

// Hangs from the shoulder: the round deltoid on top, the biceps swelling to the front.
std::shared_ptr<Mesh> upperArm(const std::string& name, Build k, float length) {
    const float a = length;
    const std::vector<Section> rest{
        {0.15f, 0, 0},
        {0.13f, 0.12f, 0.12f},
        {0.04f, 0.17f, 0.16f},
        {-0.1f, 0.155f, 0.15f},
        {-0.26f, 0.135f, 0.145f, 0.015f},
        {-0.4f * a / 0.52f, 0.115f, 0.115f, 0.005f},
        {-a, 0.1f, 0.1f},
        {-a - 0.07f, 0, 0},
    };
    const std::vector<Section> flexed{
        {0.16f, 0, 0},
        {0.14f, 0.15f, 0.15f},
        {0.04f, 0.235f, 0.215f},
        {-0.1f, 0.21f, 0.2f},
        {-0.26f, 0.19f, 0.215f, 0.045f},
        {-0.4f * a / 0.52f, 0.15f, 0.155f, 0.015f},
        {-a, 0.11f, 0.11f},
        {-a - 0.075f, 0, 0},
    };
    return turned(name + "UpperArm", built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

std::shared_ptr<Mesh> forearm(const std::string& name, Build k, float wrist) {
    const std::vector<Section> rest{
        {0.08f, 0, 0},           {0.06f, 0.095f, 0.095f},        {-0.06f, 0.12f, 0.115f},
        {-0.2f, 0.115f, 0.105f}, {-0.8f * wrist, 0.085f, 0.08f}, {-wrist, 0.075f, 0.07f},
        {-wrist - 0.03f, 0, 0},
    };
    const std::vector<Section> flexed{
        {0.08f, 0, 0},           {0.06f, 0.105f, 0.105f},      {-0.06f, 0.145f, 0.13f},
        {-0.2f, 0.145f, 0.125f}, {-0.8f * wrist, 0.1f, 0.09f}, {-wrist, 0.08f, 0.075f},
        {-wrist - 0.03f, 0, 0},
    };
    return turned(name + "Forearm", built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

// A boxing glove round the fist's centre, knuckles along -y, the thumb on the inside (-x).
std::shared_ptr<Mesh> glove(const std::string& name) {
    MeshBuilder b;
    const std::vector<Section> body{
        {0.16f, 0, 0, 0.0f},
        {0.14f, 0.12f, 0.12f},
        {0.06f, 0.16f, 0.165f, 0.01f},
        {-0.06f, 0.165f, 0.175f, 0.02f},
        {-0.15f, 0.125f, 0.135f, 0.02f},
        {-0.185f, 0, 0, 0.02f},
    };
    b.sweep(ringsFor(body), limbSides, lathe(body, 2.2f));
    b.shape(Shape::Sphere, placed({-0.125f, 0.03f, 0.07f}, {0.1f, 0.19f, 0.11f}, {0, 0, -12}));
    return b.build(name + "Glove");
}

std::shared_ptr<Mesh> cuff(const std::string& name) {
    return turned(name + "Cuff",
                  {{0.3f, 0.09f, 0.09f},
                   {0.29f, 0.12f, 0.12f},
                   {0.22f, 0.13f, 0.13f},
                   {0.15f, 0.13f, 0.13f},
                   {0.13f, 0.1f, 0.1f}},
                  {}, limbSides, 2);
}

std::shared_ptr<Mesh> thigh(const std::string& name, Build k, float length) {
    const float t = length;
    const std::vector<Section> rest{
        {0.06f, 0, 0},
        {0.04f, 0.17f, 0.18f},
        {-0.2f * t, 0.195f, 0.205f, 0.01f},
        {-0.55f * t, 0.17f, 0.18f, 0.015f},
        {-0.85f * t, 0.13f, 0.14f},
        {-t, 0.11f, 0.12f},
        {-t - 0.06f, 0, 0},
    };
    std::vector<Section> flexed = rest;
    for (Section& s : flexed) {
        s.across *= 1.1f;
        s.deep *= 1.1f;
    }
    return turned(name + "Thigh", built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

std::shared_ptr<Mesh> trunkLeg(const std::string& name, Build k) {
    const float h = k.height;
    return turned(name + "TrunkLeg",
                  built({{0.04f, 0.19f, 0.2f},
                         {-0.04f * h, 0.215f, 0.225f},
                         {-0.2f * h, 0.225f, 0.235f, 0.01f},
                         {-0.23f * h, 0.205f, 0.215f, 0.01f}},
                        k.bulk),
                  {}, limbSides, 2);
}

// The calf swells at the back.
std::shared_ptr<Mesh> shin(const std::string& name, Build k, float length) {
    const float s = length;
    const std::vector<Section> rest{
        {0.05f, 0, 0},           {0.03f, 0.11f, 0.12f},     {-0.25f * s, 0.125f, 0.14f, -0.02f},
        {-0.6f * s, 0.1f, 0.1f}, {-0.9f * s, 0.08f, 0.08f}, {-s, 0.085f, 0.085f},
        {-s - 0.03f, 0, 0},
    };
    return turned(name + "Shin", built(rest, k.bulk), {}, limbSides, 2);
}

// A high boxing boot round the ankle, toe forward.
std::shared_ptr<Mesh> shoe(const std::string& name, Build k) {
    MeshBuilder b;
    // Turned about the forward axis: the sections run from the toe back to the heel.
    const std::vector<Section> foot{
        {0.27f, 0, 0, 0.02f},  {0.25f, 0.075f, 0.045f, 0.02f}, {0.17f, 0.1f, 0.065f, 0.01f},
        {0.04f, 0.1f, 0.075f}, {-0.07f, 0.09f, 0.075f},        {-0.1f, 0, 0},
    };
    b.sweep(ringsFor(foot), limbSides,
            placedSurface(lathe(built(foot, k.bulk), 2.4f),
                          placed({0, -0.03f, 0}, Vec3(1), {90, 0, 0})));
    const std::vector<Section> ankle{
        {0.14f, 0.09f, 0.09f}, {0.12f, 0.1f, 0.1f}, {0.0f, 0.1f, 0.105f}, {-0.04f, 0.09f, 0.09f}};
    b.sweep(ringsFor(ankle), limbSides, lathe(built(ankle, k.bulk), 2));
    return b.build(name + "Shoe");
}

// The skull with a square jaw, its nose and its ears, all in skin.
std::shared_ptr<Mesh> head(const std::string& name) {
    MeshBuilder b;
    const std::vector<Section> skull{
        {0.29f, 0, 0, -0.01f},           {0.27f, 0.11f, 0.12f, -0.01f},
        {0.21f, 0.185f, 0.205f, -0.01f}, {0.11f, 0.205f, 0.225f},
        {0.0f, 0.205f, 0.215f, 0.005f},  {-0.1f, 0.195f, 0.2f, 0.02f},
        {-0.17f, 0.17f, 0.17f, 0.03f},   {-0.22f, 0.12f, 0.12f, 0.045f},
        {-0.245f, 0, 0, 0.05f},
    };
    b.sweep(ringsFor(skull), headSides, lathe(skull, jawRoundness));
    b.shape(Shape::Sphere, placed({0, -0.02f, 0.215f}, {0.075f, 0.095f, 0.09f}, {-10, 0, 0}));
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Sphere, placed({side * 0.2f, 0, -0.01f}, {0.05f, 0.11f, 0.08f}));
    }
    return b.build(name + "Head");
}

std::shared_ptr<Mesh> eyeWhites(const std::string& name) {
    MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Sphere, placed({side * 0.078f, 0.04f, 0.19f}, {0.085f, 0.075f, 0.05f}));
    }
    return b.build(name + "EyeWhites");
}

// Pupils, brows and mouth in one dark mesh. A scowl pulls the brows down to the nose.
std::shared_ptr<Mesh> features(const std::string& name, bool scowl) {
    MeshBuilder b;
    const float browTurn = scowl ? 16.0f : -8.0f;
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Sphere, placed({side * 0.074f, 0.036f, 0.212f}, {0.04f, 0.05f, 0.02f}));
        b.shape(Shape::Cube, placed({side * 0.085f, 0.105f, 0.2f}, {0.11f, 0.032f, 0.04f},
                                    {-8, 0, side * browTurn}));
    }
    if (scowl) {
        b.shape(Shape::Cube, placed({0, -0.12f, 0.2f}, {0.1f, 0.022f, 0.03f}));
    } else {
        b.shape(Shape::Sphere, placed({0, -0.115f, 0.196f}, {0.12f, 0.045f, 0.035f}));
    }
    return b.build(name + "Features");
}

// A close crop over the crown, higher at the brow than at the nape.
void crop(MeshBuilder& b, float thickness) {
    const float t = 1 + thickness;
    const std::vector<Section> cap{
        {0.3f * t, 0, 0, -0.01f},
        {0.285f * t, 0.12f * t, 0.13f * t, -0.01f},
        {0.22f * t, 0.195f * t, 0.215f * t, -0.01f},
        {0.12f, 0.212f * t, 0.233f * t, -0.005f},
        {0.05f, 0.21f * t, 0.228f * t},
        {0.035f, 0.19f, 0.205f},
    };
    b.sweep(ringsFor(cap), headSides,
            placedSurface(lathe(cap, 2.2f), placed({0, 0.03f, -0.01f}, Vec3(1), {-20, 0, 0})));
}

std::shared_ptr<Mesh> hair(const std::string& name, HairStyle style) {
    MeshBuilder b;
    switch (style) {
    case HairStyle::Bald:
        return nullptr;
    case HairStyle::Buzz:
        crop(b, 0.04f);
        break;
    case HairStyle::Mohawk:
        crop(b, 0.015f);
        for (int i = 0; i < 5; ++i) {
            const float t = static_cast<float>(i) / 4;
            b.shape(Shape::Sphere, placed({0, 0.3f - 0.04f * t * t, 0.14f - 0.34f * t},
                                          {0.07f, 0.2f - 0.05f * t, 0.13f}, {-25 + 40 * t, 0, 0}));
        }
        break;
    case HairStyle::Quiff:
        crop(b, 0.05f);
        b.shape(Shape::Sphere, placed({0, 0.27f, 0.1f}, {0.34f, 0.17f, 0.26f}, {-22, 0, 0}));
        break;
    case HairStyle::Spikes:
        crop(b, 0.04f);
        for (int i = 0; i < 7; ++i) {
            const float across = static_cast<float>(i % 4) - 1.5f;
            const float row = i < 4 ? 0.0f : 1.0f;
            b.shape(Shape::Sphere,
                    placed({across * 0.08f, 0.29f - row * 0.02f, 0.08f - row * 0.14f},
                           {0.06f, 0.2f, 0.06f}, {-30 + row * 40, 0, across * 14}));
        }
        break;
    }
    return b.build(name + "Hair");
}

std::shared_ptr<Mesh> beard(const std::string& name) {
    MeshBuilder b;
    b.shape(Shape::Sphere, placed({0, -0.17f, 0.09f}, {0.3f, 0.2f, 0.26f}));
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Sphere,
                placed({side * 0.17f, -0.07f, 0.05f}, {0.07f, 0.2f, 0.16f}, {0, 0, side * 12}));
    }
    b.shape(Shape::Sphere, placed({0, -0.075f, 0.21f}, {0.15f, 0.04f, 0.05f}));
    return b.build(name + "Beard");
}

BodyMeshes build(const CharacterLook& look, const CharacterRig& rig) {
    const Build k{look.bulk, look.height};
    const std::string& n = look.name;
    BodyMeshes m{
        torso(n, k),
        trunks(n, k),
        waistband(n, k),
        upperArm(n, k, rig.upperArm),
        forearm(n, k, rig.forearm - 0.15f),
        glove(n),
        nullptr,
        nullptr,
        nullptr,
        cuff(n),
        thigh(n, k, rig.thigh),
        trunkLeg(n, k),
        shin(n, k, rig.shin),
        shoe(n, k),
        head(n),
        eyeWhites(n),
        features(n, look.scowl),
        hair(n, look.hairStyle),
        look.beard ? beard(n) : nullptr,
    };
    m.upperArmLeft = mirrored(*m.upperArm, n + "UpperArmL");
    m.forearmLeft = mirrored(*m.forearm, n + "ForearmL");
    m.gloveLeft = mirrored(*m.glove, n + "GloveL");
    return m;
}

} // namespace

const BodyMeshes& bodyMeshes(const CharacterLook& look, const CharacterRig& rig) {
    // Everything the meshes depend on; the scale is the rig's, not the meshes'.
    std::ostringstream key;
    key << look.name << ' ' << look.bulk << ' ' << look.height << ' '
        << static_cast<int>(look.hairStyle) << look.beard << look.scowl;
    static std::map<std::string, BodyMeshes> made;
    auto it = made.find(key.str());
    if (it == made.end()) {
        it = made.emplace(key.str(), build(look, rig)).first;
    }
    return it->second;
}

} // namespace brawn::content
