// The game's page as the tests use it: opened with its URL parameters, read through the page's test
// probe, and played by touches, the mouse and keys at design points (1136 x 640, from the lower
// left), mapped onto the canvas through the letterbox the page draws.
import { kHangMs } from './browser.mjs';
import { serveFolder } from './server.mjs';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

export const kDesign = { width: 1136, height: 640 };
export const SCENE = { menu: 1, field: 2, maps: 3, tutorial: 4 };
// The page's URL parameter for fixed 1/60 s steps, one per animation frame of the browser.
export const FIXED_STEP = { fixedstep: 1 };
const kFrameSeconds = 1 / 60;

export function webBuildFolder() {
  const folder = process.env.PLUMEWING_WEB_BUILD;
  if (!folder || !existsSync(join(folder, 'index.html'))) {
    throw new Error(`no browser build in ${folder} (scripts/web.sh builds it)`);
  }
  return folder;
}

// The server of the build, started once per test file.
let served = null;
export async function site() {
  served ??= await serveFolder(webBuildFolder());
  return served;
}
export async function closeSite() {
  await served?.close();
  served = null;
}

// Instruments the page before any of its scripts runs: every audio context made and every sound
// started, so the sound tests see what plays without a hook in the game.
function instrumentAudio() {
  const record = { contexts: [], started: 0 };
  window.__plumewingAudio = record;
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        record.contexts.push(this);
      }
    };
  }
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    record.started += 1;
    return start.apply(this, args);
  };
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function (...args) {
    record.started += 1;
    return play.apply(this, args);
  };
}

// The page's view of the game's probe (web/GameProbe.h), made before the page's own scripts run.
function installProbe() {
  window.plumewingProbe = () => {
    const module = window.Module;
    if (!module || typeof module._plumewing_probe !== 'function' || !module.calledRun) {
      return { frame: 0 };
    }
    const at = module._plumewing_probe();
    let text;
    if (typeof module.UTF8ToString === 'function') {
      text = module.UTF8ToString(at);
    } else {
      const heap = module.HEAPU8;
      let end = at;
      while (heap[end] !== 0) ++end;
      text = new TextDecoder().decode(heap.subarray(at, end));
    }
    return JSON.parse(text);
  };
}

// Holds the page's animation frames until the test lets them go, one game step each: a picture is
// taken of exactly the frame it names.
function installFrameGate() {
  const real = window.requestAnimationFrame.bind(window);
  const gate = { held: [], open: 0, ran: 0 };
  window.__plumewingGate = gate;
  window.requestAnimationFrame = (callback) => {
    if (gate.open > 0) {
      gate.open -= 1;
      return real((time) => {
        gate.ran += 1;
        callback(time);
      });
    }
    gate.held.push(callback);
    return -gate.held.length;
  };
  gate.release = (n) => {
    gate.open += n;
    const waiting = gate.held.splice(0);
    for (const callback of waiting) window.requestAnimationFrame(callback);
  };
}

export const kSaveName = 'UserDefault.xml';

// In the page: an FNV-1a digest of the record of the file named `name` in the page's IndexedDB
// file store, or null.
async function saveDigest(name) {
  const open = (db) =>
    new Promise((resolve, reject) => {
      const request = indexedDB.open(db);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  for (const { name: dbName } of await indexedDB.databases()) {
    const db = await open(dbName);
    if (!db.objectStoreNames.contains('FILE_DATA')) {
      db.close();
      continue;
    }
    const digest = await new Promise((resolve, reject) => {
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(null);
        if (String(at.key).endsWith(`/${name}`) && at.value.contents) {
          let h = 0x811c9dc5;
          for (const byte of at.value.contents) h = Math.imul(h ^ byte, 0x01000193) >>> 0;
          return resolve(`${at.value.contents.length}:${h}`);
        }
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
    db.close();
    if (digest !== null) return digest;
  }
  return null;
}

export class Game {
  // Opens the game in a new tab of `browser` with URL parameters `params` (an object), and waits
  // until it runs. `before` is a function run in the page before its own scripts (as a string or
  // function for evaluateOnNewDocument), for tests that take something away from the page.
  static async open(browser, params = {}, { before, gate = false } = {}) {
    const tab = await browser.newPage();
    const game = new Game(tab);
    await tab.page.evaluateOnNewDocument(instrumentAudio);
    await tab.page.evaluateOnNewDocument(installProbe);
    if (gate) {
      await tab.page.evaluateOnNewDocument(installFrameGate);
    }
    if (before) {
      await tab.page.evaluateOnNewDocument(before);
    }
    game.gated = gate;
    await game.goto(params);
    return game;
  }

  constructor(tab) {
    this.tab = tab;
    this.page = tab.page;
    this.toasts = [];
    this.lastToast = '';
  }

  async goto(params = {}) {
    this.params = params;
    this.layout = null;
    const query = new URLSearchParams(params).toString();
    const { url } = await site();
    await this.page.goto(url + (query ? `?${query}` : ''), { waitUntil: 'load', timeout: kHangMs });
    await this.running();
  }

  // With the frame gate: lets frames go one at a time until the game has stepped `frame` frames
  // and waits for its next one, so the canvas shows that frame.
  async advanceTo(frame) {
    for (;;) {
      const now = (await this.probe()).frame;
      if (now > frame) {
        throw new Error(`the game is at frame ${now}, past ${frame}`);
      }
      if (now === frame) {
        break;
      }
      await this.page.evaluate((n) => window.__plumewingGate.release(n), Math.min(frame - now, 30));
      await this.page.waitForFunction(
        () => window.__plumewingGate.open === 0 && window.__plumewingGate.held.length > 0,
        { timeout: kHangMs, polling: 50 },
      );
    }
  }

  async reload() {
    this.layout = null;
    await this.page.reload({ waitUntil: 'load', timeout: kHangMs });
    await this.running();
  }

  // Waits until the game has stepped frames; behind the gate, until it has launched and waits for
  // its first.
  async running() {
    if (this.gated) {
      await this.page.waitForFunction(() => window.Module?.calledRun && window.__plumewingGate.held.length > 0, {
        timeout: kHangMs,
        polling: 50,
      });
      return;
    }
    // The page says "running" once the first picture is drawn.
    await this.page.waitForFunction(
      () => document.documentElement.dataset.state === 'running' && window.plumewingProbe().frame > 0,
      { timeout: kHangMs, polling: 100 },
    );
  }

  // What the game shows and holds now (web/GameProbe.h): { frame, scene, overlay, prompt, gold,
  // level, exp, cannons, music, effects, sounds, toast, buttons: [{ x, y, text }] }.
  // Every look also notes each message the platform side begins to show (toasts), in order.
  async probe() {
    const p = await this.page.evaluate(() => window.plumewingProbe());
    if (p.toast && p.toast !== this.lastToast) this.toasts.push(p.toast);
    this.lastToast = p.toast;
    return p;
  }

  // The save as IndexedDB holds it now (a digest of its bytes; null when there is none): taken
  // before a change, savedSince(mark) then waits until a save that holds the change has landed.
  async saveMark() {
    return this.page.evaluate(saveDigest, kSaveName);
  }

  async savedSince(mark) {
    const deadline = Date.now() + kHangMs;
    while (Date.now() < deadline) {
      const now = await this.page.evaluate(saveDigest, kSaveName);
      if (now !== null && now !== mark) return;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error('no new save reached IndexedDB');
  }

  // What the game told the page (first-frame, saved, webgl-lost, ...), in order.
  async events() {
    return this.page.evaluate(() => (window.plumewing?.events ?? []).map((e) => ({ name: e.name, detail: e.detail })));
  }

  // Waits until `test(probe)` (which may act, as a player trying again) holds, looking every
  // `every` frames, within the hang bound; `what` names it in a timeout.
  async until(what, test, every = 1) {
    const deadline = Date.now() + kHangMs;
    let last;
    while (Date.now() < deadline) {
      last = await this.probe();
      if (await test(last)) {
        return last;
      }
      await this.frames(every);
    }
    throw new Error(`waited in vain for ${what}; the game showed ${JSON.stringify(last)}`);
  }

  // Waits until `n` more game frames have been stepped.
  async frames(n) {
    const { frame } = await this.probe();
    // Polled by the clock, not by animation frames (the frame gate may hold those).
    await this.page.waitForFunction((target) => window.plumewingProbe().frame >= target, { timeout: kHangMs, polling: 20 }, frame + n);
  }

  async seconds(s) {
    await this.frames(Math.ceil(s / kFrameSeconds));
  }

  // The canvas's place on the page and the design picture's place in it (the letterbox), in CSS
  // pixels.
  async picture() {
    return this.page.evaluate((design) => {
      const canvas = document.querySelector('canvas');
      const r = canvas.getBoundingClientRect();
      const scale = Math.min(r.width / design.width, r.height / design.height);
      const w = design.width * scale;
      const h = design.height * scale;
      return { canvas: { x: r.x, y: r.y, width: r.width, height: r.height }, x: r.x + (r.width - w) / 2, y: r.y + (r.height - h) / 2, scale };
    }, kDesign);
  }

  // A design point as a page point. With `keepLayout` set (a player who never resizes the window),
  // the picture's place is looked up once per page load.
  async at([x, y]) {
    const p = this.keepLayout ? (this.layout ??= await this.picture()) : await this.picture();
    return { x: p.x + x * p.scale, y: p.y + (kDesign.height - y) * p.scale };
  }

  async tap(point) {
    const { x, y } = await this.at(point);
    await this.page.touchscreen.tap(x, y);
  }

  // A finger down at `point`, held for `seconds` of game time, then lifted.
  async hold(point, seconds) {
    const { x, y } = await this.at(point);
    await this.page.touchscreen.touchStart(x, y);
    await this.seconds(seconds);
    await this.page.touchscreen.touchEnd();
  }

  // A finger drawn from one design point to another in `steps` moves, one frame apart.
  async drag(from, to, steps = 10) {
    const start = await this.at(from);
    await this.page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= steps; ++i) {
      const p = await this.at([from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps]);
      await this.page.touchscreen.touchMove(p.x, p.y);
      await this.frames(1);
    }
    await this.page.touchscreen.touchEnd();
  }

  // The lit button showing `words` (a caption, a card's name), waited for; its middle.
  async button(words) {
    const shown = await this.until(`a button reading "${words}"`, (p) => (p.buttons ?? []).some((b) => b.text.includes(words)));
    const found = shown.buttons.find((b) => b.text.includes(words));
    return [found.x, found.y];
  }

  async tapButton(words) {
    await this.tap(await this.button(words));
  }

  // Another tab in front: this one is hidden, as when the player switches tabs (the game goes to
  // the background and saves).
  async hide() {
    this.cover ??= await this.page.browser().newPage();
    await this.cover.bringToFront();
    await this.page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: kHangMs });
  }

  async show() {
    await this.page.bringToFront();
    await this.page.waitForFunction(() => document.visibilityState === 'visible', { timeout: kHangMs });
  }

  async close() {
    await this.cover?.close().catch(() => {});
    this.cover = null;
    await this.tab.close();
  }

  async click(point) {
    const { x, y } = await this.at(point);
    await this.page.mouse.click(x, y);
  }

  async key(name) {
    await this.page.keyboard.press(name);
  }

  // The canvas as the page shows it, as a PNG buffer, in device pixels; the page's own controls
  // over it (the fullscreen button, a notice) are hidden for the shot.
  async canvasPng() {
    const { canvas } = await this.picture();
    await this.page.evaluate(() => {
      for (const element of document.body.children) {
        if (element.id !== 'stage' && element.style) {
          element.dataset.shotVisibility = element.style.visibility;
          element.style.visibility = 'hidden';
        }
      }
    });
    try {
      return await this.page.screenshot({ clip: canvas, type: 'png', captureBeyondViewport: false });
    } finally {
      await this.page.evaluate(() => {
        for (const element of document.body.children) {
          if (element.id !== 'stage' && element.style) element.style.visibility = element.dataset.shotVisibility ?? '';
        }
      });
    }
  }

  async audio() {
    return this.page.evaluate(() => ({
      states: window.__plumewingAudio.contexts.map((c) => c.state),
      started: window.__plumewingAudio.started,
    }));
  }

  // No console error and no failed request since the tab opened.
  assertClean(assert) {
    assert.deepEqual(this.tab.errors, [], 'the page logged errors');
    assert.deepEqual(this.tab.failedRequests, [], 'requests failed');
  }
}
