/*
 * Opens, guards and closes an overlay panel. init() attaches the touch and quit handlers; onQuit()
 * tells the opener and starts the shrinking, and quitCallback() takes the panel off its parent
 * when that ends. The quitting flag is set at the start and not cleared here, so a panel closes
 * once and is not reopened.
 */
#include "toolkit/KTExitableLayer.h"

#include "engine/core/actions/Actions.h"
#include "toolkit/KTPanelListener.h"
#include "toolkit/KTSoundEngine.h"

namespace {
constexpr float kCloseSeconds = 0.5f;
constexpr float kPopInSeconds = 0.5f;
constexpr const char* kCloseSound = "sound/effect_button_out.wav";
} // namespace

KTExitableLayer* KTExitableLayer::create() {
    return plume::createWith<KTExitableLayer>(&KTExitableLayer::init);
}

bool KTExitableLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    KTPanelListener::attach(
        this, [this](plume::Touch* touch, plume::Event* event) { return onTouchBeganHandler(touch, event); },
        [this] { onQuit(); });
    return true;
}

void KTExitableLayer::setExitCallback(plume::Ref* target, KTExitFunction function) {
    _exitTarget = target;
    _exitFunction = function;
}

void KTExitableLayer::onQuit() {
    // The back key and a close button can both arrive while the panel shrinks; it closes once.
    if (quitting) {
        return;
    }
    quitting = true;
    // The flag is already set at this point, so an opener that calls onQuit() again from its
    // function changes nothing.
    if (_exitTarget && _exitFunction != nullptr) {
        (_exitTarget.get()->*_exitFunction)();
    }
    runAction(plume::Sequence::create(plume::EaseBackIn::create(plume::ScaleTo::create(kCloseSeconds, 0.f)),
                                      plume::CallFunc::create(this, &KTExitableLayer::quitCallback)));
}

void KTExitableLayer::closeWithSound() {
    // Checked here as well, because the sound would otherwise play before onQuit() turns the
    // second press away.
    if (quitting) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kCloseSound);
    // Named by class, so a subclass's own onQuit() is not run from here.
    KTExitableLayer::onQuit();
}

void KTExitableLayer::popIn(float scale) {
    setScale(0.f);
    runAction(plume::EaseBackOut::create(plume::ScaleTo::create(kPopInSeconds, scale)));
}

void KTExitableLayer::cleanup() {
    _exitTarget.reset();
    _exitFunction = nullptr;
    plume::Layer::cleanup();
}

void KTExitableLayer::quitCallback() {
    removeFromParentAndCleanup(true);
}

bool KTExitableLayer::onTouchBeganHandler(plume::Touch*, plume::Event*) {
    return true;
}
