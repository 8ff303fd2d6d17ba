#include "content/kit/body_meshes.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/swatches.h"
#include "platform/render/material.h"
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
// How much wider the thighs grow at full muscle.
constexpr float thighGain = 1.12f;
// The wrist is this far short of the fist's centre.
constexpr float wristToFist = 0.15f;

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

// Rings between the sections round a part's profile; small parts do without.
enum class Profile { Rounded, Plain };

void turned(MeshBuilder& b, const std::vector<Section>& rest, const std::vector<Section>& flexed,
            int sides, float roundness, Profile profile = Profile::Rounded) {
    const int rings = profile == Profile::Rounded ? ringsFor(rest) : static_cast<int>(rest.size());
    b.sweep(rings, sides, lathe(rest, roundness),
            flexed.empty() ? Surface{} : lathe(flexed, roundness));
}

// From the top of the neck down into the trunks. At full muscle the chest, the shoulders and
// the neck swell, the waist hardly does: the V of a body builder.
void torso(MeshBuilder& b, Build k) {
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
    // Below the belly the flexed body keeps to the rest one, inside the trunks.
    const std::vector<Section> flexed{
        {1.07f * h, 0, 0},
        {1.05f * h, 0.15f, 0.14f},
        {0.94f * h, 0.18f, 0.16f, -0.01f},
        {0.88f * h, 0.44f, 0.21f, -0.025f},
        {0.8f * h, 0.7f, 0.31f},
        {0.68f * h, 0.7f, 0.34f, 0.04f, 0.13f},
        {0.55f * h, 0.6f, 0.33f, 0.045f, 0.1f},
        {0.43f * h, 0.5f, 0.27f, 0.02f},
        {0.3f * h, 0.39f, 0.22f, 0.01f},
        {0.15f * h, 0.33f, 0.195f, 0.01f},
        {0.02f * h, 0.34f, 0.2f},
        {-0.08f * h, 0.3f, 0.18f},
        {-0.1f * h, 0, 0},
    };
    turned(b, built(rest, k.bulk), built(flexed, k.bulk), torsoSides, torsoRoundness);
}

void trunks(MeshBuilder& b, Build k) {
    const float h = k.height;
    turned(b,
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

void waistband(MeshBuilder& b, Build k) {
    const float h = k.height;
    turned(b,
           built({{0.125f * h, 0.3f, 0.18f},
                  {0.115f * h, 0.365f, 0.225f},
                  {0.06f * h, 0.375f, 0.235f},
                  {0.03f * h, 0.38f, 0.24f},
                  {0.02f * h, 0.36f, 0.22f}},
                 k.bulk),
           {}, torsoSides, torsoRoundness, Profile::Plain);
}

// Hangs from the shoulder: the round deltoid on top, the biceps swelling to the front.
void upperArm(MeshBuilder& b, Build k, float length) {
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
        {0.17f, 0, 0},
        {0.15f, 0.16f, 0.16f},
        {0.04f, 0.26f, 0.24f},
        {-0.1f, 0.23f, 0.22f},
        {-0.26f, 0.21f, 0.24f, 0.055f},
        {-0.4f * a / 0.52f, 0.16f, 0.165f, 0.02f},
        {-a, 0.115f, 0.115f},
        {-a - 0.075f, 0, 0},
    };
    turned(b, built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

void forearm(MeshBuilder& b, Build k, float wrist) {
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
    turned(b, built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

// A boxing glove round the fist's centre, knuckles along -y, the thumb on the inside (-x).
void glove(MeshBuilder& b) {
    const std::vector<Section> body{
        {0.16f, 0, 0, 0.0f},
        {0.14f, 0.12f, 0.12f},
        {0.06f, 0.16f, 0.165f, 0.01f},
        {-0.06f, 0.165f, 0.175f, 0.02f},
        {-0.15f, 0.125f, 0.135f, 0.02f},
        {-0.185f, 0, 0, 0.02f},
    };
    b.sweep(ringsFor(body), limbSides, lathe(body, 2.2f));
    b.shape(Shape::Pebble, placed({-0.125f, 0.03f, 0.07f}, {0.1f, 0.19f, 0.11f}, {0, 0, -12}));
}

void cuff(MeshBuilder& b) {
    turned(b,
           {{0.3f, 0.09f, 0.09f},
            {0.29f, 0.12f, 0.12f},
            {0.22f, 0.13f, 0.13f},
            {0.15f, 0.13f, 0.13f},
            {0.13f, 0.1f, 0.1f}},
           {}, limbSides, 2, Profile::Plain);
}

void thigh(MeshBuilder& b, Build k, float length) {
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
    // The thigh grows below the trunks' leg, which grows with it.
    std::vector<Section> flexed = rest;
    for (std::size_t i = 3; i < flexed.size(); ++i) {
        flexed[i].across *= thighGain;
        flexed[i].deep *= thighGain;
    }
    turned(b, built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2);
}

void trunkLeg(MeshBuilder& b, Build k) {
    const float h = k.height;
    const std::vector<Section> rest{{0.04f, 0.19f, 0.2f},
                                    {-0.04f * h, 0.215f, 0.225f},
                                    {-0.2f * h, 0.225f, 0.235f, 0.01f},
                                    {-0.23f * h, 0.205f, 0.215f, 0.01f}};
    std::vector<Section> flexed = rest;
    for (Section& s : flexed) {
        s.across *= thighGain;
        s.deep *= thighGain;
    }
    turned(b, built(rest, k.bulk), built(flexed, k.bulk), limbSides, 2, Profile::Plain);
}

// The calf swells at the back.
void shin(MeshBuilder& b, Build k, float length) {
    const float s = length;
    const std::vector<Section> rest{
        {0.05f, 0, 0},           {0.03f, 0.11f, 0.12f},     {-0.25f * s, 0.125f, 0.14f, -0.02f},
        {-0.6f * s, 0.1f, 0.1f}, {-0.9f * s, 0.08f, 0.08f}, {-s, 0.085f, 0.085f},
        {-s - 0.03f, 0, 0},
    };
    turned(b, built(rest, k.bulk), {}, limbSides, 2);
}

// A high boxing boot round the ankle, toe forward.
void shoe(MeshBuilder& b, Build k) {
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
    b.sweep(static_cast<int>(ankle.size()), limbSides, lathe(built(ankle, k.bulk), 2));
}

// The skull with a square jaw, its nose and its ears, all in skin.
void head(MeshBuilder& b) {
    const std::vector<Section> skull{
        {0.29f, 0, 0, -0.01f},           {0.27f, 0.11f, 0.12f, -0.01f},
        {0.21f, 0.185f, 0.205f, -0.01f}, {0.11f, 0.205f, 0.225f},
        {0.0f, 0.205f, 0.215f, 0.005f},  {-0.1f, 0.195f, 0.2f, 0.02f},
        {-0.17f, 0.17f, 0.17f, 0.03f},   {-0.22f, 0.12f, 0.12f, 0.045f},
        {-0.245f, 0, 0, 0.05f},
    };
    b.sweep(ringsFor(skull), headSides, lathe(skull, jawRoundness));
    b.shape(Shape::Pebble, placed({0, -0.02f, 0.215f}, {0.075f, 0.095f, 0.09f}, {-10, 0, 0}));
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Pebble, placed({side * 0.2f, 0, -0.01f}, {0.05f, 0.11f, 0.08f}));
    }
}

void eyeWhites(MeshBuilder& b) {
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Pebble, placed({side * 0.078f, 0.04f, 0.19f}, {0.085f, 0.075f, 0.05f}));
    }
}

// Pupils, brows and mouth in one dark mesh. A scowl pulls the brows down to the nose.
void features(MeshBuilder& b, bool scowl) {
    const float browTurn = scowl ? 16.0f : -8.0f;
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Pebble, placed({side * 0.074f, 0.036f, 0.212f}, {0.04f, 0.05f, 0.02f}));
        b.shape(Shape::Cube, placed({side * 0.085f, 0.105f, 0.2f}, {0.11f, 0.032f, 0.04f},
                                    {-8, 0, side * browTurn}));
    }
    if (scowl) {
        b.shape(Shape::Cube, placed({0, -0.12f, 0.2f}, {0.1f, 0.022f, 0.03f}));
    } else {
        b.shape(Shape::Pebble, placed({0, -0.115f, 0.196f}, {0.12f, 0.045f, 0.035f}));
    }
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

void hair(MeshBuilder& b, HairStyle style) {
    switch (style) {
    case HairStyle::Bald:
        return;
    case HairStyle::Buzz:
        crop(b, 0.04f);
        break;
    case HairStyle::Mohawk:
        crop(b, 0.015f);
        for (int i = 0; i < 5; ++i) {
            const float t = static_cast<float>(i) / 4;
            b.shape(Shape::Pebble, placed({0, 0.3f - 0.04f * t * t, 0.14f - 0.34f * t},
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
            b.shape(Shape::Pebble,
                    placed({across * 0.08f, 0.29f - row * 0.02f, 0.08f - row * 0.14f},
                           {0.06f, 0.2f, 0.06f}, {-30 + row * 40, 0, across * 14}));
        }
        break;
    }
}

void beard(MeshBuilder& b) {
    b.shape(Shape::Sphere, placed({0, -0.17f, 0.09f}, {0.3f, 0.2f, 0.26f}));
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Pebble,
                placed({side * 0.17f, -0.07f, 0.05f}, {0.07f, 0.2f, 0.16f}, {0, 0, side * 12}));
    }
    b.shape(Shape::Pebble, placed({0, -0.075f, 0.21f}, {0.15f, 0.04f, 0.05f}));
}

// Each mesh gathers the parts that one bone carries, skin and kit apart; the kit is coloured
// from the character's palette.
BodyMeshes build(const CharacterLook& look, const CharacterRig& rig) {
    const Build k{look.bulk, look.height};
    Swatches paint(look.name + "Palette");
    BodyMeshes m;

    MeshBuilder body;
    torso(body, k);
    m.torso = body.build(look.name + "Torso");

    MeshBuilder pants;
    pants.paint(paint.of(look.trunks));
    trunks(pants, k);
    pants.paint(paint.of(look.trim));
    waistband(pants, k);
    m.trunks = pants.build(look.name + "Trunks");

    MeshBuilder skull;
    head(skull);
    m.head = skull.build(look.name + "Head");

    MeshBuilder face;
    face.paint(paint.of(palette::eyeWhite));
    eyeWhites(face);
    face.paint(paint.of(palette::ink));
    features(face, look.scowl);
    face.paint(paint.of(look.hair));
    hair(face, look.hairStyle);
    if (look.beard) {
        beard(face);
    }
    m.face = face.build(look.name + "Face");

    MeshBuilder upper;
    upperArm(upper, k, rig.upperArm);
    m.upperArm = upper.build(look.name + "UpperArm");

    MeshBuilder lower;
    forearm(lower, k, rig.forearm - wristToFist);
    m.lowerArm = lower.build(look.name + "LowerArm");

    MeshBuilder fist;
    fist.paint(paint.of(look.gloves));
    glove(fist);
    fist.paint(paint.of(look.trim));
    cuff(fist);
    m.glove = fist.build(look.name + "Glove");

    MeshBuilder leg;
    thigh(leg, k, rig.thigh);
    m.thigh = leg.build(look.name + "Thigh");

    MeshBuilder trunkLegs;
    trunkLegs.paint(paint.of(look.trunks));
    trunkLeg(trunkLegs, k);
    m.trunkLeg = trunkLegs.build(look.name + "TrunkLeg");

    MeshBuilder calf;
    shin(calf, k, rig.shin);
    m.shin = calf.build(look.name + "Shin");

    MeshBuilder boot;
    boot.place(glm::translate(Mat4(1), {0, -rig.shin, 0}));
    boot.paint(paint.of(look.shoes));
    shoe(boot, k);
    m.shoe = boot.build(look.name + "Shoe");

    for (auto [right, left] :
         {std::pair{&m.upperArm, &m.upperArmLeft}, std::pair{&m.lowerArm, &m.lowerArmLeft},
          std::pair{&m.glove, &m.gloveLeft}}) {
        *left = mirrored(**right, (*right)->name() + "L");
    }
    m.palette = paint.material()->mainTexture();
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
