/*
 * Keeps one process-wide engine pointer; while it is null, get() falls back to a recording engine
 * built once.
 */
#include "engine/core/audio/AudioEngine.h"

#include "engine/core/audio/RecordingAudioEngine.h"

namespace plume {

namespace {
AudioEngine* g_installed = nullptr;
} // namespace

AudioEngine& AudioEngine::get() {
    static RecordingAudioEngine recording;
    return g_installed ? *g_installed : recording;
}

void AudioEngine::install(AudioEngine* engine) {
    g_installed = engine;
}

} // namespace plume
