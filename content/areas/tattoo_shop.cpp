#include "content/areas/tattoo_shop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/areas/camera_rig.h"
#include "content/areas/tattoo_catalogue.h"
#include "content/areas/tattoo_drawing_screen.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/props.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "game/camera/camera_system.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/tattoo/tattoo_applied.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

constexpr Color wood{0.45f, 0.3f, 0.18f, 1};
constexpr Color leather{0.12f, 0.1f, 0.1f, 1};
constexpr Color steel{0.6f, 0.62f, 0.66f, 1};
constexpr Color rug{0.45f, 0.12f, 0.32f, 1};
constexpr Color plum{0.24f, 0.12f, 0.26f, 1};
// The seat is low, so the seated fighter's chest meets the tattoo where it lands.
constexpr float seatHeight = 0.45f;
// The shop's corner, in its own space: the chair stands in the middle of it.
constexpr Vec3 shopFloorAt{-0.4f, 0.008f, 0.3f};
constexpr Vec3 shopWallAt{-0.4f, 3.5f, 2.45f};

// The seated fighter's chest, in the chair's space: where the tattoo goes.
constexpr Vec3 chestInChair{0, 1.2f, 0};
// Where the tattoo appears, above the table, and how fast it is carried to the chest.
constexpr Vec3 tattooStartInShop{1.0f, 1.8f, -1.6f};
constexpr float carrySpeed = 2.5f;
constexpr float carryPause = 0.6f;
// The close-up the camera flies to while the tattoo is carried, in the shop's space, and the
// point it looks at in the chair's: a little over the chest, so the head shows whole below
// the top of the screen while the machine works.
constexpr Vec3 closeUpInShop{0.75f, 2.3f, -3.3f};
constexpr Vec3 closeUpLooksAtInChair{0, 1.5f, 0};
// The machine rests on its table until it starts work.
constexpr Vec3 machineInShop{1.3f, 1.0f, 0.6f};
constexpr Vec2 hintSize{1000, 200};

// The current tattoo: once shown it is carried to the chest, and the camera flies in for a
// close look on the way. The contact with the chest puts it away.
class TattooCarrier : public Component {
public:
    Ref<CameraSystem> camera;
    Ref<Transform> closeUp;
    Ref<Transform> chest;
    Vec3 start{0};
    std::vector<std::shared_ptr<Sprite>> pictures;
    std::shared_ptr<Material> look;

protected:
    void onActivated() override {
        const int shown = tattooShownAt(prefs().getInt(keys::TattoIndex, 0));
        look->setMainTexture(pictures.at(static_cast<std::size_t>(shown))->texture());
        transform().setPosition(start);
        startSequence(carry());
    }

private:
    Sequence carry() {
        co_await wait::realSeconds(carryPause);
        camera->nextCam = closeUp;
        camera->changeCam = true;
        for (;;) {
            const float step = carrySpeed * engine().time().deltaTime();
            transform().setPosition(
                math::moveTowards(transform().position(), chest->position(), step));
            co_await wait::nextFrame();
        }
    }
};

// The ink shows on the skin where the machine has arrived to work.
class InkWhereMachineWorks : public Component {
public:
    Ref<TattooLevelMain> main;
    Ref<SceneObject> ink;

protected:
    void onFrame() override {
        if (!main->isApply || ink->activeSelf()) {
            return;
        }
        if (glm::distance(main->tattooMachine->transform().position(), main->collidePoint) <=
            0.1f) {
            ink->transform().setPosition(main->collidePoint);
            ink->transform().setRotation(transform().rotation());
            ink->setActive(true);
        }
    }
};

// The shop's corner of the room: a tiled floor, dark walls hung with flash art under a neon
// sign, and shelves of ink.
void buildShopRoom(Scene& scene, SceneObject& shop) {
    picture(
        scene, "ShopFloor", shop, shopFloorAt, {7.6f, 1, 7.2f}, Vec3(0), 64,
        [](Vec2 p) { return tiles(p, palette::snow, palette::charcoal); }, Vec2(4));
    poster(scene, "ShopWall", shop, shopWallAt, {7.6f, 7}, 64, [](Vec2 p) {
        const bool panel = std::fmod(p.x * 6, 1.0f) < 0.04f;
        return p.y < 0.15f ? palette::walnut : (panel ? shade(plum, 0.8f) : plum);
    });
    makeShape(scene, "ShopPillar", &shop, Shape::Cube, shopWallAt + Vec3(3.9f, 0, -0.2f),
              {0.4f, 7, 0.6f}, palette::walnut);
    const std::vector<TattooDesign>& designs = tattooDesigns();
    for (std::size_t i = 0; i < 4 && i < designs.size(); ++i) {
        const Vec3 at = shopWallAt + Vec3(-2.7f + 1.25f * static_cast<float>(i), -0.6f, -0.04f);
        makeShape(scene, "FlashFrame", &shop, Shape::Cube, at, {1.0f, 1.0f, 0.04f}, palette::gold);
        makeShape(scene, "FlashPaper", &shop, Shape::Cube, at - Vec3(0, 0, 0.03f),
                  {0.86f, 0.86f, 0.02f}, Color{0.97f, 0.93f, 0.84f, 1});
        SceneObject& art = makeShape(scene, "FlashArt", &shop, Shape::Quad, at - Vec3(0, 0, 0.05f),
                                     {0.8f, 1, 0.8f}, Color::white());
        art.transform().setLocalEulerAngles({-90, 0, 0});
        art.getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(
            tattooPicture(designs[i])->texture());
    }
    glowingShape(scene, "NeonHeart", shop, Shape::Sphere, shopWallAt + Vec3(0.4f, 1.0f, -0.05f),
                 {1.3f, 0.9f, 0.05f}, Color{1.0f, 0.25f, 0.55f, 1});
    glowingShape(scene, "NeonBar", shop, Shape::Cube, shopWallAt + Vec3(0.4f, 0.35f, -0.05f),
                 {2.4f, 0.08f, 0.05f}, Color{0.3f, 0.95f, 1.0f, 1});
    MeshBuilder shelf;
    MeshBuilder bottles;
    for (int row = 0; row < 2; ++row) {
        const Vec3 at = shopWallAt + Vec3(-2.2f, -1.7f - 0.7f * static_cast<float>(row), -0.25f);
        shelf.shape(Shape::Cube, placed(at, {2.4f, 0.06f, 0.4f}));
        for (int i = 0; i < 7; ++i) {
            bottles.shape(Shape::Cylinder,
                          placed(at + Vec3(-1.0f + 0.33f * static_cast<float>(i), 0.17f, 0),
                                 {0.14f, 0.28f, 0.14f}));
        }
    }
    merged(scene, "InkShelf", shop, shelf, flatMaterial("InkShelf", palette::oak));
    merged(scene, "InkBottles", shop, bottles, flatMaterial("InkBottles", palette::emerald));
}

SceneObject& buildChair(Scene& scene, SceneObject& shop) {
    picture(scene, "ShopRug", shop, {0.4f, 0.012f, 0}, {4.2f, 1, 3.4f}, Vec3(0), 64, [](Vec2 p) {
        const Vec2 d = glm::abs(p - Vec2(0.5f));
        const float edge = std::max(d.x, d.y);
        if (edge > 0.46f) {
            return palette::gold;
        }
        return std::fmod((d.x + d.y) * 8, 1.0f) < 0.5f ? rug : shade(rug, 0.75f);
    });
    SceneObject& chair = scene.createObject("TattooChair", &shop);
    chair.transform().setLocalRotation(CameraSystem::TattooViewRotation(false));
    MeshBuilder seat;
    roundedBox(seat, {0, seatHeight - 0.1f, 0.05f}, {1.0f, 0.2f, 1.0f});
    for (float x : {-0.55f, 0.55f}) {
        roundedBox(seat, {x, seatHeight + 0.2f, 0.05f}, {0.16f, 0.14f, 0.9f});
    }
    scene.createObject("ChairSeat", &chair)
        .addComponent<MeshRenderer>(seat.build("ChairSeat"), flatMaterial("ChairSeat", leather));
    MeshBuilder back;
    roundedBox(back, {0, seatHeight + 0.75f, -0.5f}, {1.0f, 1.4f, 0.18f}, {-12, 0, 0});
    scene.createObject("ChairBack", &chair)
        .addComponent<MeshRenderer>(back.build("ChairBack"), flatMaterial("ChairBack", leather));
    MeshBuilder foot;
    foot.shape(Shape::Cylinder, placed({0, seatHeight * 0.5f, 0}, {0.22f, seatHeight, 0.22f}));
    foot.shape(Shape::Cylinder, placed({0, 0.03f, 0}, {0.9f, 0.06f, 0.9f}));
    for (float x : {-0.55f, 0.55f}) {
        foot.shape(Shape::Cube, placed({x, seatHeight + 0.05f, 0.05f}, {0.06f, 0.2f, 0.06f}));
    }
    scene.createObject("ChairFoot", &chair)
        .addComponent<MeshRenderer>(foot.build("ChairFoot"), flatMaterial("ChairFoot", steel));

    MeshBuilder table;
    roundedBox(table, {1.3f, 0.45f, 0.6f}, {0.8f, 0.9f, 0.6f});
    scene.createObject("ShopTable", &shop)
        .addComponent<MeshRenderer>(table.build("ShopTable"), flatMaterial("ShopTable", wood));
    MeshBuilder inks;
    for (int i = 0; i < 3; ++i) {
        inks.shape(Shape::Cylinder, placed({1.05f + 0.14f * static_cast<float>(i), 0.97f, 0.78f},
                                           {0.08f, 0.14f, 0.08f}));
    }
    merged(scene, "TableInks", shop, inks, flatMaterial("TableInks", palette::scarlet));
    MeshBuilder lamp;
    lamp.capsule({1.6f, 0.9f, 0.8f}, {1.6f, 1.9f, 0.8f}, 0.03f);
    lamp.capsule({1.6f, 1.9f, 0.8f}, {1.1f, 2.2f, 0.4f}, 0.03f);
    merged(scene, "LampArm", shop, lamp, flatMaterial("LampArm", palette::charcoal));
    glowingShape(scene, "LampHead", shop, Shape::Sphere, {1.05f, 2.18f, 0.36f}, {0.3f, 0.2f, 0.3f},
                 Color{1.0f, 0.95f, 0.8f, 1});
    return chair;
}

// The seated stand-in of the fighter that takes the tattoo: the chest volume the tattoo
// touches, and the ink that appears on it. Returns the chest.
SceneObject& buildStandIn(Scene& scene, SceneObject& shop, TattooLevelMain& main,
                          const std::shared_ptr<Material>& tattooLook) {
    SceneObject& standIn = scene.createObject("TattooStandIn", &shop, false);
    standIn.transform().setLocalRotation(CameraSystem::TattooViewRotation(false));
    SceneObject& chest = scene.createObject("StandInChest", &standIn);
    chest.transform().setLocalPosition(chestInChair);
    chest.addComponent<BoxCollider>(Vec3(0.9f, 0.9f, 0.55f));
    chest.addComponent<TattooApplied>().main = main;

    SceneObject& ink = makeShape(scene, "TattooInk", &shop, Shape::Cube, {0, 0, 0},
                                 {0.35f, 0.35f, 0.02f}, Color::white());
    ink.getComponent<MeshRenderer>()->setSharedMaterial(tattooLook);
    ink.setActive(false);
    InkWhereMachineWorks& reveal = standIn.addComponent<InkWhereMachineWorks>();
    reveal.main = main;
    reveal.ink = ink;
    return chest;
}

// The tattoo machine: a grip with the needle along its forward axis, the tip at its origin.
SceneObject& buildMachine(Scene& scene, SceneObject& shop) {
    SceneObject& machine = scene.createObject("TattooMachine", &shop);
    machine.transform().setLocalPosition(machineInShop);
    makeShape(scene, "MachineNeedle", &machine, Shape::Cylinder, {0, 0, -0.06f},
              {0.02f, 0.12f, 0.02f}, steel)
        .transform()
        .setLocalEulerAngles({90, 0, 0});
    makeShape(scene, "MachineGrip", &machine, Shape::Cylinder, {0, 0, -0.25f}, {0.08f, 0.3f, 0.08f},
              leather)
        .transform()
        .setLocalEulerAngles({90, 0, 0});
    makeShape(scene, "MachineCoil", &machine, Shape::Cube, {0, 0.08f, -0.3f}, {0.1f, 0.08f, 0.14f},
              steel);
    return machine;
}

// A small puff of cloud at the needle; each copy removes itself when it has faded.
Prefab cloudPuff() {
    const std::shared_ptr<Material> look = flatMaterial("TattooPuff", Color{1, 1, 1, 0.8f});
    return [look](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& o = scene.createObject("TattooPuff", parent);
        ParticleEffect& puff = o.addComponent<ParticleEffect>();
        puff.playOnActivate = false;
        puff.destroyWhenDone = true;
        puff.duration = 0.2f;
        puff.rate = 0;
        puff.burstCount = 3;
        puff.startLifetime = 0.45f;
        puff.startSpeed = 0.4f;
        puff.startSize = 0.06f;
        puff.spreadAngle = 180;
        puff.gravityModifier = -0.05f;
        puff.startColor = look->color();
        puff.material = look;
        return o;
    };
}

SceneObject& buildTattooTransfer(Scene& scene, SceneObject& shop, CameraSystem& cam,
                                 Transform& closeUp, Transform& chest,
                                 const std::vector<std::shared_ptr<Sprite>>& pictures,
                                 const std::shared_ptr<Material>& look) {
    SceneObject& transfer = scene.createObject("TattooTransfer", &shop, false);
    transfer.setTag("tattoo");
    transfer.addComponent<BoxCollider>(Vec3(0.3f, 0.3f, 0.3f));
    makeShape(scene, "TransferSheet", &transfer, Shape::Cube, {0, 0, 0}, {0.35f, 0.35f, 0.02f},
              Color::white())
        .getComponent<MeshRenderer>()
        ->setSharedMaterial(look);
    TattooCarrier& carrier = transfer.addComponent<TattooCarrier>();
    carrier.camera = cam;
    carrier.closeUp = closeUp;
    carrier.chest = chest;
    carrier.start = shop.transform().transformPoint(tattooStartInShop);
    carrier.pictures = pictures;
    carrier.look = look;
    return transfer;
}

// Offers the tattoo while it is on its way, unless the screens already have their own.
void ensureApplyHint(Scene& scene) {
    UiManager& ui = *scene.findAll<UiManager>(true).at(0);
    if (ui.applyTattooUi) {
        return;
    }
    SceneObject& hint = makeCanvas(scene, "ApplyTattooUi", 7, false);
    // On a dark card below the title, where the shop's wall would busy the letters.
    const UiRect at = UiRect::at({0.5f, 1}, {0, -560}, hintSize);
    Image& card = makeImage(scene, "ApplyTattooCard", hint, at, Color{0.08f, 0.05f, 0.12f, 0.75f});
    makeRounded(card, hintSize);
    card.setRaycastTarget(false);
    makeText(scene, "ApplyTattooText", hint, at, "HERE COMES YOUR TATTOO!", 72,
             Color{1.0f, 0.82f, 0.2f, 1});
    ui.applyTattooUi = hint;
}

} // namespace

void buildTattooShop(Scene& scene, SceneObject& area, CameraSystem& cam) {
    SceneObject& shop = scene.createObject("TattooShop", &area);
    shop.transform().setLocalPosition(tattooChairAt);
    buildShopRoom(scene, shop);
    buildChair(scene, shop);

    std::vector<std::shared_ptr<Sprite>> pictures;
    for (const TattooDesign& design : tattooDesigns()) {
        pictures.push_back(tattooPicture(design));
    }
    TattooLevelMain& main = cam.object().addComponent<TattooLevelMain>();
    // The carried tattoo and the ink on the skin show the same picture.
    const std::shared_ptr<Material> tattooLook = flatMaterial("TattooPicture", Color::white());
    SceneObject& chest = buildStandIn(scene, shop, main, tattooLook);
    cam.dummyPlayerForTattoo = *chest.parent();

    Transform& closeUp = scene.createObject("TattooCloseUpCam", &shop).transform();
    closeUp.setLocalPosition(closeUpInShop);
    cam.printTattooOffset = closeUpInShop - closeUpLooksAtInChair;

    main.tattooMachine = buildMachine(scene, shop);
    main.cloudPart = cloudPuff();
    main.applyTattoo =
        buildTattooTransfer(scene, shop, cam, closeUp, chest.transform(), pictures, tattooLook);
    main.drawCanvas = buildTattooDrawingScreen(scene, area, main, cam, pictures);
    ensureApplyHint(scene);
}

} // namespace brawn::content
