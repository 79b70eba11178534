/*
 * Plays sound on the web by passing each call to a small set of external C functions that work
 * with integer sound ids. This side resolves file names, decides what counts as music, and turns
 * returned numbers into the engine's ids and states. It keeps no record of playing sounds, so an
 * id's state is asked for afresh each time.
 */
#include "engine/web/audio/WebAudioEngine.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"

#include <set>

extern "C" {
void plume_web_audio_init();
int plume_web_audio_play(const char* path, int loop, float volume, int isMusic);
void plume_web_audio_stop(int id);
void plume_web_audio_stop_all();
void plume_web_audio_pause(int id, int all);
void plume_web_audio_resume(int id, int all);
void plume_web_audio_set_volume(int id, float volume);
int plume_web_audio_state(int id);
}

namespace plume {

WebAudioEngine::WebAudioEngine() {
    plume_web_audio_init();
}

// Goes by the bare file name, case-sensitively: "audio/bgm_title.mp3" is music, "audio/my_bgm.mp3"
// is not, because rfind from position 0 can match only at the start.
bool WebAudioEngine::isMusicFile(const std::string& filePath) {
    const auto slash = filePath.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    return name.rfind("bgm", 0) == 0;
}

int WebAudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(filePath);
    if (fullPath.empty()) {
        static std::set<std::string> reported;
        // insert reports true only for a name not seen before, so a missing sound played
        // repeatedly is logged once.
        if (reported.insert(filePath).second) {
            log("sound %s is missing (no such file in the asset folders); it will not be heard",
                filePath.c_str());
        }
        return INVALID_AUDIO_ID;
    }
    const int id =
        plume_web_audio_play(fullPath.c_str(), loop ? 1 : 0, volume, isMusicFile(filePath) ? 1 : 0);
    // Only positive ids count as started; zero or below becomes INVALID_AUDIO_ID.
    return id > 0 ? id : INVALID_AUDIO_ID;
}

void WebAudioEngine::stop(int audioId) {
    plume_web_audio_stop(audioId);
}

void WebAudioEngine::stopAll() {
    plume_web_audio_stop_all();
}

void WebAudioEngine::pause(int audioId) {
    plume_web_audio_pause(audioId, 0);
}

void WebAudioEngine::resume(int audioId) {
    plume_web_audio_resume(audioId, 0);
}

void WebAudioEngine::pauseAll() {
    // No single sound is meant, so INVALID_AUDIO_ID fills the id and the 1 asks for all.
    plume_web_audio_pause(INVALID_AUDIO_ID, 1);
}

void WebAudioEngine::resumeAll() {
    plume_web_audio_resume(INVALID_AUDIO_ID, 1);
}

void WebAudioEngine::setVolume(int audioId, float volume) {
    plume_web_audio_set_volume(audioId, volume);
}

AudioEngine::AudioState WebAudioEngine::getState(int audioId) const {
    switch (plume_web_audio_state(audioId)) {
    case 1:
        return AudioState::PLAYING;
    case 2:
        return AudioState::PAUSED;
    // Any number but 1 or 2 is reported as ERROR.
    default:
        return AudioState::ERROR;
    }
}

} // namespace plume
