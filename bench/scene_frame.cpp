#include <benchmark/benchmark.h>

#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace brawn {
namespace {

// A component with a little per-frame work, as a typical game component has.
class Spinner : public Component {
protected:
    void onFrame() override {
        angle_ += engine().time().deltaTime() * 90.0f;
        if (angle_ > 360.0f) {
            angle_ -= 360.0f;
        }
    }

private:
    float angle_ = 0;
};

class Mover : public Component {
protected:
    void onFrame() override {
        const Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, p.y + 0.001f, p.z});
    }
};

class Idle : public Component {};

// One frame of a scene of 1,000 objects with three components each, ten levels deep.
void sceneFrame(benchmark::State& state) {
    Engine engine(EngineServices::recording());
    engine.setSceneBuilder([](Scene& scene) {
        SceneObject* parent = nullptr;
        for (int i = 0; i < 1000; ++i) {
            auto& o = scene.createObject("o" + std::to_string(i), i % 10 ? parent : nullptr);
            o.addComponent<Spinner>();
            o.addComponent<Mover>();
            o.addComponent<Idle>();
            parent = &o;
        }
    });
    engine.start();
    engine.frame(1.0 / 60.0);
    for (auto _ : state) {
        engine.frame(1.0 / 60.0);
    }
}
BENCHMARK(sceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brawn

BENCHMARK_MAIN();
