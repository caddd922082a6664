#include <benchmark/benchmark.h>

#include "engine/fx/ParticleEmitter.h"

namespace {

/// One 60 Hz frame of an emitter kept full: 500 live particles, 250 born and dying a second.
void BM_ParticleEmitterFrame(benchmark::State& state) {
    engine::ParticleSettings s;
    s.maxParticles = 500;
    s.rateOverTime = 250;
    s.lifetime = {2, 2};
    s.spread = 360;
    s.startSpeed = {1, 3};
    s.gravity = {0, -9.8f};
    s.sizeOverLife = {1, 0};
    s.colorOverLife = {engine::Color::White(), engine::Color::Clear()};
    engine::ParticleEmitter emitter(s);
    emitter.Play();
    for (int i = 0; i < 180; ++i)
        emitter.Simulate(1.0f / 60);
    for (auto _ : state) {
        emitter.Simulate(1.0f / 60);
        benchmark::DoNotOptimize(emitter.particles().data());
    }
    state.counters["particles"] = double(emitter.particleCount());
}
BENCHMARK(BM_ParticleEmitterFrame);

}  // namespace
