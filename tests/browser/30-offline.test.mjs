// The installable app after a first visit: the page names its manifest and icons, the service worker
// keeps every file of the build, and with the network cut (puppeteer's offline mode) a reload starts
// the game from what it kept.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser, kHangMs } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';

after(closeSite);

// Waits until the page's service worker is active and its cache holds every file it names.
export async function whenKept(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (registration.active.state !== 'activated') {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const keys = await caches.keys();
    const kept = keys.filter((key) => key.startsWith('plumewing-'));
    const cache = await caches.open(kept[0]);
    return { caches: kept, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
  });
}

test('after a first visit the game starts with the network cut', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en', mute: 1 });
    await game.until('the menu', (p) => p.scene === SCENE.menu);
    const build = await game.page.evaluate(() => window.plumewing.build);
    assert.match(build, /^[0-9a-f]{16}$/, 'the page knows its build');

    const manifest = await game.page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const text = await (await fetch(link.href)).json();
      const icons = await Promise.all(text.icons.map(async (icon) => {
        const response = await fetch(new URL(icon.src, link.href));
        const picture = await createImageBitmap(await response.blob());
        return { sizes: icon.sizes, drawn: `${picture.width}x${picture.height}` };
      }));
      return { ...text, icons };
    });
    assert.equal(manifest.name, 'Plumewing');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    assert.equal(manifest.theme_color, '#091228');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      assert.equal(icon.drawn, icon.sizes, 'each icon is as large as it says');
    }

    const kept = await whenKept(game.page);
    assert.deepEqual(kept.caches, [`plumewing-${build}`], 'one cache, of this build');
    for (const file of ['/', '/index.html', '/plumewing.js', '/plumewing.wasm', '/plumewing.data', '/build.json', '/manifest.webmanifest']) {
      assert.ok(kept.files.includes(file), `${file} is kept`);
    }

    await game.page.setOfflineMode(true);
    try {
      await game.page.reload({ waitUntil: 'load', timeout: kHangMs });
      await game.running();
      const menu = await game.until('the menu, offline', (p) => p.scene === SCENE.menu && p.buttons.length > 0);
      assert.ok(menu.buttons.length > 0);
      assert.equal(await game.page.evaluate(() => window.plumewing.build), build);
      await game.seconds(1);
      assert.deepEqual(game.tab.errors, [], 'offline, the page logged no error');
    } finally {
      await game.page.setOfflineMode(false);
    }
  });
});
