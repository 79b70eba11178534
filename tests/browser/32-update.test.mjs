// A new build served after the old one: a game already running keeps its build to the end of the
// run (the new one downloads beside it), and the next start runs the new build, from the cache.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inBrowser, kHangMs } from './lib/browser.mjs';
import { Game, SCENE, webBuildFolder } from './lib/game.mjs';
import { serveFolder } from './lib/server.mjs';

const here = new URL('.', import.meta.url).pathname;
const kStamp = join(here, '..', '..', 'web', 'app', 'StampSite.cmake');

let folder;
let served;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'plumewing-update-'));
  cpSync(webBuildFolder(), folder, { recursive: true });
  served = await serveFolder(folder);
});
after(async () => {
  await served?.close();
  rmSync(folder, { recursive: true, force: true });
});

const buildOf = (dir) => JSON.parse(readFileSync(join(dir, 'build.json'), 'utf8')).version;

// The next build: one file of the page changed, and the site stamped again as the build does.
function serveNextBuild() {
  appendFileSync(join(folder, 'style.css'), `\n/* the next build, ${Date.now()} */\n`);
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(here, '..', '..', 'web', 'app', 'sw.js')}`, '-P', kStamp]);
  return buildOf(folder);
}

async function openAt(browser) {
  const tab = await browser.newPage();
  const game = new Game(tab);
  game.gated = false;
  // The game's probe, as lib/game.mjs reads it, on this test's own server.
  await tab.page.evaluateOnNewDocument(() => {
    window.plumewingProbe = () => {
      const module = window.Module;
      if (!module || typeof module._plumewing_probe !== 'function' || !module.calledRun) return { frame: 0 };
      const at = module._plumewing_probe();
      let end = at;
      while (module.HEAPU8[end] !== 0) ++end;
      return JSON.parse(new TextDecoder().decode(module.HEAPU8.subarray(at, end)));
    };
  });
  await tab.page.goto(`${served.url}?lang=en&mute=1`, { waitUntil: 'load', timeout: kHangMs });
  await game.running();
  return game;
}

const running = (game) => game.page.evaluate(async () => ({
  build: window.plumewing.build,
  // What the page is handed now when it asks for a file of the game.
  served: (await (await fetch('build.json')).json()).version,
  waiting: !!(await navigator.serviceWorker.getRegistration()).waiting,
}));

test('a new build reaches the player at the next start, never in the middle of a run', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const first = buildOf(folder);
    const game = await openAt(browser);
    await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      while (registration.active.state !== 'activated') await new Promise((r) => setTimeout(r, 50));
    });
    assert.equal((await running(game)).build, first);

    // A run starts while the next build is on the server: it plays the build it has, whole.
    const next = serveNextBuild();
    assert.notEqual(next, first);
    await game.page.reload({ waitUntil: 'load', timeout: kHangMs });
    await game.running();
    await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      while (!registration.waiting) await new Promise((r) => setTimeout(r, 100));
    });
    const during = await running(game);
    assert.deepEqual(during, { build: first, served: first, waiting: true },
      'the running game is still handed its own build, with the next one downloaded beside it');
    await game.until('the menu', (p) => p.scene === SCENE.menu);

    // The next start: the new build takes over before the game loads, and runs.
    await game.page.reload({ waitUntil: 'load', timeout: kHangMs });
    await game.page.waitForFunction((b) => window.plumewing.build === b, { timeout: kHangMs }, next);
    await game.running();
    const after = await running(game);
    assert.deepEqual(after, { build: next, served: next, waiting: false });
    const kept = await game.page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('plumewing-')));
    assert.deepEqual(kept, [`plumewing-${next}`], 'the old build is gone from the device');
  });
});
