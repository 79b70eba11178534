// A particle file as it may be found on disk: whatever it holds, the system is refused or runs
// with a bounded pool, and a few seconds of emission and motion stay within it.
#include "FuzzSupport.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/Scheduler.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Ref.h"
#include "engine/core/particles/ParticleSystemQuad.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plume::ValueMap file =
        plume::FileUtils::getValueMapFromData(plume::fuzz::asText(data, size), "fuzz.plist");
    plume::RefPtr<plume::ParticleSystemQuad> system(plume::ParticleSystemQuad::createWithTotalParticles(1));
    if (system && system->initWithDictionary(file, "")) {
        for (int frame = 0; frame < 120; ++frame) {
            system->update(1.f / 30.f);
        }
        if (system->getParticleCount() > system->getTotalParticles() ||
            system->getTotalParticles() > plume::ParticleSystem::kMaxParticles) {
            std::abort();
        }
    }
    system = nullptr;
    plume::AutoreleasePool::getInstance().clear();
    // The scheduler lets go of a destroyed node's entry at its next tick, as every frame of the
    // game does; without a tick the entries of every input would pile up.
    plume::Director::getInstance()->getScheduler()->update(0.f);
    return 0;
}
