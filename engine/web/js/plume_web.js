// plume_web.js -- the browser side of engine/web: what C++ cannot reach by itself (Web Audio, the
// clipboard, IndexedDB's sync, the page's own hooks). Linked with --js-library; every function here
// is called from one C++ file of engine/web, named beside it.
//
// The page (web/) may set Module.plumeEvent(name, detail) to hear what the game wants shown; nothing
// here depends on it being there.

mergeInto(LibraryManager.library, {
  // ---- Sound (audio/WebAudioEngine.cpp) -----------------------------------------------------------
  // Browsers start no sound before the player's first touch or key: the context is made at that
  // gesture. Until then effects are dropped (as on a phone with the sound muted) and the music asked
  // for is remembered, to start at the gesture.
  $PlumeAudio__deps: ['$FS'],
  $PlumeAudio: {
    ctx: null,
    nextId: 1,
    buffers: {},     // path -> AudioBuffer, or 'pending' / 'failed'
    effects: {},     // id -> {path, loop, gain, source, startedAt, offset, paused, ended}
    liveEffects: 0,
    music: null,     // {id, path, loop, volume, paused, element, url}
    reported: {},
    maxEffects: 32,
    // An effect still decoding when asked for is played only if it is ready this soon after.
    lateEffectMs: 250,

    report: function(path, what) {
      if (PlumeAudio.reported[path]) return;
      PlumeAudio.reported[path] = true;
      err('sound ' + path + ' ' + what + '; it will not be heard');
    },
    readBytes: function(path) {
      try {
        return FS.readFile(path);
      } catch (e) {
        PlumeAudio.report(path, 'is missing');
        return null;
      }
    },
    mimeOf: function(path) {
      return /\.wav$/i.test(path) ? 'audio/wav' : 'audio/mpeg';
    },
    unlock: function() {
      if (PlumeAudio.ctx) {
        if (PlumeAudio.ctx.state === 'suspended') PlumeAudio.ctx.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        err('this browser has no Web Audio; the game runs silent');
        return;
      }
      PlumeAudio.ctx = new Context();
      PlumeAudio.preloadEffects('/assets');
      var m = PlumeAudio.music;
      if (m && !m.paused) PlumeAudio.startMusic(m);
    },
    // Effects are decoded once the context exists, so the first shot is heard at once.
    preloadEffects: function(folder) {
      var names;
      try {
        names = FS.readdir(folder);
      } catch (e) {
        return;
      }
      names.forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          PlumeAudio.preloadEffects(path);
        } else if (/\.(wav|mp3)$/i.test(name) && !/^bgm/.test(name)) {
          PlumeAudio.decode(path, null);
        }
      });
    },
    decode: function(path, then) {
      var known = PlumeAudio.buffers[path];
      if (known === 'failed') return;
      if (known && known !== 'pending') {
        if (then) then(known);
        return;
      }
      if (!PlumeAudio.waiters) PlumeAudio.waiters = {};
      var waiting = PlumeAudio.waiters[path] || (PlumeAudio.waiters[path] = []);
      if (then) waiting.push(then);
      if (known === 'pending') return;
      var bytes = PlumeAudio.readBytes(path);
      if (!bytes) {
        PlumeAudio.buffers[path] = 'failed';
        return;
      }
      PlumeAudio.buffers[path] = 'pending';
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      PlumeAudio.ctx.decodeAudioData(copy, function(buffer) {
        PlumeAudio.buffers[path] = buffer;
        var list = PlumeAudio.waiters[path] || [];
        delete PlumeAudio.waiters[path];
        list.forEach(function(f) { f(buffer); });
      }, function() {
        PlumeAudio.buffers[path] = 'failed';
        delete PlumeAudio.waiters[path];
        PlumeAudio.report(path, 'cannot be decoded');
      });
    },
    startEffect: function(effect, buffer) {
      if (effect.ended || effect.paused) return;
      var ctx = PlumeAudio.ctx;
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = effect.loop;
      source.connect(effect.gain);
      source.onended = function() {
        if (effect.source === source && !effect.paused) PlumeAudio.endEffect(effect);
      };
      var offset = effect.offset % buffer.duration;
      source.start(0, isFinite(offset) ? offset : 0);
      effect.source = source;
      effect.startedAt = ctx.currentTime - offset;
      effect.duration = buffer.duration;
    },
    endEffect: function(effect) {
      if (effect.ended) return;
      effect.ended = true;
      PlumeAudio.liveEffects--;
      if (effect.source) {
        effect.source.onended = null;
        try { effect.source.stop(); } catch (e) {}
        effect.source.disconnect();
      }
      effect.gain.disconnect();
      delete PlumeAudio.effects[effect.id];
    },
    startMusic: function(m) {
      if (!PlumeAudio.ctx) return;
      if (!m.element) {
        var bytes = PlumeAudio.readBytes(m.path);
        if (!bytes) return;
        m.url = URL.createObjectURL(new Blob([bytes], {type: PlumeAudio.mimeOf(m.path)}));
        m.element = new Audio(m.url);
        m.element.loop = m.loop;
        m.element.volume = m.volume;
        m.element.onended = function() {
          if (PlumeAudio.music === m && !m.loop) PlumeAudio.stopMusic();
        };
        m.element.onerror = function() { PlumeAudio.report(m.path, 'cannot be decoded'); };
      }
      var started = m.element.play();
      if (started && started.catch) started.catch(function() {});
    },
    stopMusic: function() {
      var m = PlumeAudio.music;
      if (!m) return;
      PlumeAudio.music = null;
      if (m.element) {
        m.element.pause();
        m.element.removeAttribute('src');
        m.element.load();
      }
      if (m.url) URL.revokeObjectURL(m.url);
    },
    clampVolume: function(v) {
      return isFinite(v) ? Math.min(1, Math.max(0, v)) : 1;
    },
    pauseEffect: function(effect) {
      if (effect.paused || effect.ended) return;
      effect.paused = true;
      if (effect.source) {
        effect.offset = PlumeAudio.ctx.currentTime - effect.startedAt;
        effect.source.onended = null;
        try { effect.source.stop(); } catch (e) {}
        effect.source.disconnect();
        effect.source = null;
      }
    },
    resumeEffect: function(effect) {
      if (!effect.paused || effect.ended) return;
      effect.paused = false;
      var buffer = PlumeAudio.buffers[effect.path];
      if (buffer && buffer !== 'pending' && buffer !== 'failed') PlumeAudio.startEffect(effect, buffer);
    },
  },

  plume_web_audio_init__deps: ['$PlumeAudio'],
  plume_web_audio_init: function() {
    var unlock = function() { PlumeAudio.unlock(); };
    ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function(type) {
      window.addEventListener(type, unlock, {capture: true, passive: true});
    });
  },

  plume_web_audio_play__deps: ['$PlumeAudio'],
  plume_web_audio_play: function(pathPtr, loop, volume, isMusic) {
    var path = UTF8ToString(pathPtr);
    volume = PlumeAudio.clampVolume(volume);
    if (isMusic) {
      if (!FS.analyzePath(path).exists) {
        PlumeAudio.report(path, 'is missing');
        return -1;
      }
      PlumeAudio.stopMusic();
      var m = {id: PlumeAudio.nextId++, path: path, loop: !!loop, volume: volume, paused: false};
      PlumeAudio.music = m;
      PlumeAudio.startMusic(m);
      return m.id;
    }
    var ctx = PlumeAudio.ctx;
    if (!ctx || ctx.state !== 'running' || PlumeAudio.buffers[path] === 'failed') return -1;
    if (PlumeAudio.liveEffects >= PlumeAudio.maxEffects) return -1;
    var gain = ctx.createGain();
    gain.gain.value = volume;
    gain.connect(ctx.destination);
    var effect = {id: PlumeAudio.nextId++, path: path, loop: !!loop, gain: gain, source: null,
                  startedAt: 0, offset: 0, paused: false, ended: false};
    PlumeAudio.effects[effect.id] = effect;
    PlumeAudio.liveEffects++;
    var asked = performance.now();
    PlumeAudio.decode(path, function(buffer) {
      if (performance.now() - asked > PlumeAudio.lateEffectMs && !effect.loop) {
        PlumeAudio.endEffect(effect);
        return;
      }
      PlumeAudio.startEffect(effect, buffer);
    });
    if (PlumeAudio.buffers[path] === 'failed') {
      PlumeAudio.endEffect(effect);
      return -1;
    }
    return effect.id;
  },

  plume_web_audio_stop__deps: ['$PlumeAudio'],
  plume_web_audio_stop: function(id) {
    if (PlumeAudio.music && PlumeAudio.music.id === id) {
      PlumeAudio.stopMusic();
      return;
    }
    var effect = PlumeAudio.effects[id];
    if (effect) PlumeAudio.endEffect(effect);
  },

  plume_web_audio_stop_all__deps: ['$PlumeAudio'],
  plume_web_audio_stop_all: function() {
    PlumeAudio.stopMusic();
    Object.keys(PlumeAudio.effects).forEach(function(id) {
      PlumeAudio.endEffect(PlumeAudio.effects[id]);
    });
  },

  // all: nonzero for every sound; else only `id`.
  plume_web_audio_pause__deps: ['$PlumeAudio'],
  plume_web_audio_pause: function(id, all) {
    var m = PlumeAudio.music;
    if (m && (all || m.id === id)) {
      m.paused = true;
      if (m.element) m.element.pause();
    }
    Object.keys(PlumeAudio.effects).forEach(function(key) {
      var effect = PlumeAudio.effects[key];
      if (all || effect.id === id) PlumeAudio.pauseEffect(effect);
    });
  },

  plume_web_audio_resume__deps: ['$PlumeAudio'],
  plume_web_audio_resume: function(id, all) {
    var m = PlumeAudio.music;
    if (m && m.paused && (all || m.id === id)) {
      m.paused = false;
      PlumeAudio.startMusic(m);
    }
    Object.keys(PlumeAudio.effects).forEach(function(key) {
      var effect = PlumeAudio.effects[key];
      if (all || effect.id === id) PlumeAudio.resumeEffect(effect);
    });
  },

  plume_web_audio_set_volume__deps: ['$PlumeAudio'],
  plume_web_audio_set_volume: function(id, volume) {
    volume = PlumeAudio.clampVolume(volume);
    var m = PlumeAudio.music;
    if (m && m.id === id) {
      m.volume = volume;
      if (m.element) m.element.volume = volume;
      return;
    }
    var effect = PlumeAudio.effects[id];
    if (effect) effect.gain.gain.value = volume;
  },

  // -1: not playing or paused; 1: playing; 2: paused (AudioEngine::AudioState).
  plume_web_audio_state__deps: ['$PlumeAudio'],
  plume_web_audio_state: function(id) {
    var m = PlumeAudio.music;
    if (m && m.id === id) return m.paused ? 2 : 1;
    var effect = PlumeAudio.effects[id];
    if (!effect) return -1;
    return effect.paused ? 2 : 1;
  },

  // ---- The save folder (system/WebStorage.cpp) -----------------------------------------------------
  // IndexedDB is written asynchronously. emscripten's own FS.syncfs first reads the whole database
  // back to compare, over several turns of the event loop, and a tab being closed does not live
  // that long: the save made as the page hides would be lost. So, once one full sync has told what
  // the database holds, each later sync writes what changed since in one transaction issued at once
  // (and committed at once where the browser can), which is sent on before the page goes. One sync
  // runs at a time; one asked for meanwhile follows, so the last save always reaches the database.
  $PlumeStorage__deps: ['$FS', '$IDBFS'],
  $PlumeStorage: {
    running: false,
    again: false,
    lastFailed: false,
    stored: null, // path -> mtime in ms of what the database holds, once known
    folder: '/save',
    localSet: function(mount) {
      var local = null;
      IDBFS.getLocalSet(mount, function(error, set) { local = error ? null : set.entries; });
      return local;
    },
    finish: function(error, stored) {
      PlumeStorage.running = false;
      if (error) {
        if (!PlumeStorage.lastFailed) err('the save could not be written to the browser\'s storage: ' + error);
        PlumeStorage.lastFailed = true;
        PlumeStorage.stored = null; // read it back whole next time
      } else {
        PlumeStorage.lastFailed = false;
        PlumeStorage.stored = stored;
      }
      if (Module['plumeEvent']) Module['plumeEvent']('saved', error ? 'failed' : 'ok');
      if (PlumeStorage.again) PlumeStorage.run();
    },
    snapshot: function(local) {
      var stored = {};
      Object.keys(local).forEach(function(path) { stored[path] = local[path].timestamp.getTime(); });
      return stored;
    },
    run: function() {
      PlumeStorage.running = true;
      PlumeStorage.again = false;
      var mount = FS.lookupPath(PlumeStorage.folder).node.mount;
      var known = PlumeStorage.stored;
      var db = IDBFS.dbs[mount.mountpoint];
      if (!known || !db) {
        FS.syncfs(false, function(error) {
          var local = error ? null : PlumeStorage.localSet(mount);
          PlumeStorage.finish(error || (local ? null : 'the save folder cannot be listed'),
                              local ? PlumeStorage.snapshot(local) : null);
        });
        return;
      }
      var local = PlumeStorage.localSet(mount);
      if (!local) {
        PlumeStorage.finish('the save folder cannot be listed', null);
        return;
      }
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        Object.keys(local).forEach(function(path) {
          if (known[path] === local[path].timestamp.getTime()) return;
          IDBFS.loadLocalEntry(path, function(error, entry) {
            if (error) throw error;
            store.put(entry, path);
          });
        });
        Object.keys(known).forEach(function(path) {
          if (!(path in local)) store.delete(path);
        });
      } catch (e) {
        PlumeStorage.finish(e, null);
        return;
      }
      var stored = PlumeStorage.snapshot(local);
      transaction.oncomplete = function() { PlumeStorage.finish(null, stored); };
      transaction.onabort = function() { PlumeStorage.finish(transaction.error || 'the write was aborted', null); };
      if (transaction.commit) transaction.commit();
    },
  },

  // Returns 0 when the last sync that finished wrote the database (or none has run), 1 when it failed.
  plume_web_storage_sync__deps: ['$PlumeStorage'],
  plume_web_storage_sync: function() {
    if (PlumeStorage.running) {
      PlumeStorage.again = true;
    } else {
      PlumeStorage.run();
    }
    return PlumeStorage.lastFailed ? 1 : 0;
  },

  // ---- Input and lifecycle (input/WebInput.cpp) ---------------------------------------------------
  $PlumeInput: {listeners: []},

  plume_web_input_start__deps: ['$PlumeInput', 'plume_web_on_touch', 'plume_web_on_mouse', 'plume_web_on_wheel',
                                'plume_web_on_key', 'plume_web_on_focus_lost', 'plume_web_on_visibility'],
  plume_web_input_start: function(selectorPtr, self) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    var listen = function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      PlumeInput.listeners.push([target, type, handler, options]);
    };
    var phases = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3};
    Object.keys(phases).forEach(function(type) {
      listen(canvas, type, function(e) {
        e.preventDefault();
        for (var i = 0; i < e.changedTouches.length; i++) {
          var t = e.changedTouches[i];
          _plume_web_on_touch(self, phases[type], t.identifier, t.clientX, t.clientY);
        }
      }, {passive: false});
    });
    listen(canvas, 'mousedown', function(e) {
      _plume_web_on_mouse(self, 0, e.button, e.clientX, e.clientY);
    });
    // Released or moved outside the canvas, a drag still ends and follows.
    listen(window, 'mouseup', function(e) { _plume_web_on_mouse(self, 1, e.button, e.clientX, e.clientY); });
    listen(window, 'mousemove', function(e) { _plume_web_on_mouse(self, 2, 0, e.clientX, e.clientY); });
    listen(canvas, 'mouseleave', function(e) { _plume_web_on_mouse(self, 3, 0, e.clientX, e.clientY); });
    listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    listen(canvas, 'wheel', function(e) {
      e.preventDefault();
      _plume_web_on_wheel(self, e.deltaY, e.deltaMode);
    }, {passive: false});
    listen(window, 'keydown', function(e) {
      var sp = stackSave();
      var taken = _plume_web_on_key(self, allocateUTF8OnStack(e.key || ''), allocateUTF8OnStack(e.code || ''),
                                    e.repeat ? 1 : 0, (e.ctrlKey || e.altKey || e.metaKey) ? 1 : 0);
      stackRestore(sp);
      if (taken) e.preventDefault();
    });
    listen(window, 'blur', function() { _plume_web_on_focus_lost(self); });
    listen(document, 'visibilitychange', function() {
      _plume_web_on_visibility(self, document.visibilityState === 'hidden' ? 1 : 0);
    });
    // pagehide also comes when the tab is closed or the page left while still visible.
    listen(window, 'pagehide', function() { _plume_web_on_visibility(self, 1); });
    listen(window, 'pageshow', function(e) {
      if (e.persisted && document.visibilityState !== 'hidden') _plume_web_on_visibility(self, 0);
    });
  },

  plume_web_input_stop__deps: ['$PlumeInput'],
  plume_web_input_stop: function(selectorPtr) {
    PlumeInput.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    PlumeInput.listeners = [];
  },

  plume_web_canvas_rect: function(selectorPtr, out) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    var r = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0, width: 0, height: 0};
    HEAPF64[out >> 3] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
  },

  // HostCursor: 0 arrow, 1 crosshair, 2 hidden.
  plume_web_set_cursor: function(selectorPtr, cursor) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    if (canvas) canvas.style.cursor = ['default', 'crosshair', 'none'][cursor] || 'default';
  },

  // ---- The page (web/) ------------------------------------------------------------------------------
  plume_web_page_event: function(namePtr, detailPtr) {
    if (Module['plumeEvent']) Module['plumeEvent'](UTF8ToString(namePtr), UTF8ToString(detailPtr));
  },

  // A string the caller frees.
  plume_web_page_address__deps: ['malloc'],
  plume_web_page_address: function() {
    var address = location.origin + location.pathname;
    var size = lengthBytesUTF8(address) + 1;
    var out = _malloc(size);
    stringToUTF8(address, out, size);
    return out;
  },

  plume_web_copy_text: function(textPtr) {
    var text = UTF8ToString(textPtr);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(text).catch(function(e) {
      err('the address could not be copied: ' + e);
    });
    return 1;
  },
});
