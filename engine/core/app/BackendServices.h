// BackendServices.h -- every service a backend installs, with what the engine does without it: the
// porting guide a new backend (a phone shell, a web build) starts from. Including this header brings
// in each of them.
//
// The engine runs whole without any backend: that is how every test runs. A backend replaces the
// headless defaults it can do better, before the application launches, and puts the defaults back
// (install(nullptr)) before it destroys its own objects. Installed services are not owned.
//
//   service          install with                                  headless default
//   ---------------  --------------------------------------------  ------------------------------------
//   fonts            FontService::install(FontService*)            FixedMetricsFontService: exact box
//                                                                    metrics, block glyphs, no font file
//   audio            AudioEngine::install(AudioEngine*)            RecordingAudioEngine: records the
//                                                                    calls, plays nothing
//   clock            Clock::install(Clock*)                        the time of day; tests and
//                                                                    frame-stepped runs: a ManualClock
//   platform side    PlatformChannel::install(PlatformChannel*)    finds no method: every call does
//                                                                    nothing and returns false
//   storage          UserDefault::setStorageDirectory(folder),     the current folder, POSIX files
//                    setNoStorageFolder(), setFileSystem(...)
//   view             Director::setView(View::create(name, size))   none until the application makes
//                                                                    one at the design size
//   assets           FileUtils::setSearchPaths({folders})          the current folder
//   log              setLogSink(sink)                              standard error
//   texture ends     Texture2D::setObserver(Observer*), for a      nobody is told
//                    backend that keeps per-texture resources
//
// What a backend drives:
//   lifecycle        Application::applicationDidFinishLaunching() once the services and the view
//                    are in place; applicationDidEnterBackground() when the player leaves (it saves)
//                    and at quit, applicationWillEnterForeground() on return
//   frames           Director::mainLoop(dt) once a frame; Director::setFrameSize(w, h) when the
//                    picture's size changes
// What a backend reads back each frame:
//   draw list        Director::getDrawList() after mainLoop(dt): the frame's triangles in design
//                    points, to be turned into the backend's draw calls
// What a backend may use for small files of its own (the desktop keeps its window and the reward
// video's rest beside the save):
//   files            replaceFile(fileSystem, path, data) (ReplaceFile.h): the file replaced whole,
//                    in the save's crash-safe steps
// What a backend feeds in:
//   input            EventDispatcher::dispatchTouches(TouchPhase, points) in design points and
//                    dispatchKey(code, pressed), on the main thread
//   call-backs       MainThreadQueue::post() from any thread; the Director runs them at the start of
//                    the next frame
#pragma once

#include "engine/core/app/Application.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/PlatformChannel.h"
#include "engine/core/app/View.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/storage/ReplaceFile.h"
#include "engine/core/storage/UserDefault.h"
