#include "content/areas/tattoo_shop.h"

#include <memory>
#include <vector>

#include "content/areas/camera_rig.h"
#include "content/areas/tattoo_catalogue.h"
#include "content/areas/tattoo_drawing_screen.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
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

namespace brawn::content {

namespace {

constexpr Color wood{0.45f, 0.3f, 0.18f, 1};
constexpr Color leather{0.12f, 0.1f, 0.1f, 1};
constexpr Color steel{0.6f, 0.62f, 0.66f, 1};
constexpr Color rug{0.35f, 0.1f, 0.3f, 1};

// The seated fighter's chest, in the chair's space: where the tattoo goes.
constexpr Vec3 chestInChair{0, 1.2f, 0};
// Where the tattoo appears, above the table, and how fast it is carried to the chest.
constexpr Vec3 tattooStartInShop{1.0f, 1.8f, -1.6f};
constexpr float carrySpeed = 2.5f;
constexpr float carryPause = 0.6f;
// The close-up the camera flies to while the tattoo is carried, in the shop's space.
constexpr Vec3 closeUpInShop{0.6f, 2.0f, -2.6f};
// The machine rests on its table until it starts work.
constexpr Vec3 machineInShop{1.3f, 1.0f, 0.6f};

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

SceneObject& buildChair(Scene& scene, SceneObject& shop) {
    makeShape(scene, "ShopRug", &shop, Shape::Cube, {0.4f, 0.01f, 0}, {4.5f, 0.02f, 3.5f}, rug);
    SceneObject& chair = scene.createObject("TattooChair", &shop);
    chair.transform().setLocalRotation(CameraSystem::TattooViewRotation(false));
    makeShape(scene, "ChairSeat", &chair, Shape::Cube, {0, 0.55f, 0}, {1.0f, 0.2f, 1.0f}, leather);
    makeShape(scene, "ChairBack", &chair, Shape::Cube, {0, 1.3f, -0.45f}, {1.0f, 1.4f, 0.15f},
              leather);
    makeShape(scene, "ChairFoot", &chair, Shape::Cylinder, {0, 0.25f, 0}, {0.3f, 0.5f, 0.3f},
              steel);
    makeShape(scene, "ShopTable", &shop, Shape::Cube, {1.3f, 0.45f, 0.6f}, {0.8f, 0.9f, 0.6f},
              wood);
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
    makeText(scene, "ApplyTattooText", hint, UiRect::at({0.5f, 1}, {0, -320}, {1000, 140}),
             "HERE COMES YOUR TATTOO!", 72, Color{1.0f, 0.82f, 0.2f, 1});
    ui.applyTattooUi = hint;
}

} // namespace

void buildTattooShop(Scene& scene, SceneObject& area, CameraSystem& cam) {
    SceneObject& shop = scene.createObject("TattooShop", &area);
    shop.transform().setLocalPosition(tattooChairAt);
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
    cam.printTattooOffset = closeUpInShop - chestInChair;

    main.tattooMachine = buildMachine(scene, shop);
    main.cloudPart = cloudPuff();
    main.applyTattoo =
        buildTattooTransfer(scene, shop, cam, closeUp, chest.transform(), pictures, tattooLook);
    main.drawCanvas = buildTattooDrawingScreen(scene, area, main, cam, pictures);
    ensureApplyHint(scene);
}

} // namespace brawn::content
