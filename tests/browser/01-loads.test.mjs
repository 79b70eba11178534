// The page loads as a first visitor sees it: the game data downloads, the menu is drawn, and nothing
// goes wrong on the way (no console error, no failed request), in English and in Chinese, on a
// plain screen and on a sharp one (two device pixels per CSS pixel).
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';
import { readPng } from './lib/pictures.mjs';

after(closeSite);

// Colours of a drawn menu: sky, title, buttons. A blank, a bar-coloured or a one-colour canvas has
// a handful.
const kDrawnColours = 2000;

function distinctColours(picture) {
  const seen = new Set();
  for (let o = 0; o < picture.data.length; o += 4) {
    seen.add((picture.data[o] << 16) | (picture.data[o + 1] << 8) | picture.data[o + 2]);
  }
  return seen.size;
}

const kCases = [
  { name: 'English, one device pixel per CSS pixel', lang: 'en', scale: 1, viewport: { width: 1136, height: 640 } },
  { name: 'Chinese, two device pixels per CSS pixel', lang: 'zh', scale: 2, viewport: { width: 960, height: 540 } },
];

for (const c of kCases) {
  test(`the menu is drawn with no console error and no failed request: ${c.name}`, async (t) => {
    await inBrowser(t, { viewport: { ...c.viewport, deviceScaleFactor: c.scale } }, async (browser) => {
      // At a fixed scale of 1: on a slow machine the automatic scale may lower the canvas before the
      // size is read, and this case is about the size the page gives the canvas.
      const game = await Game.open(browser, { lang: c.lang, renderscale: 1 });
      const menu = await game.until('the menu with its buttons', (p) => p.scene === SCENE.menu && p.buttons.length > 0);
      assert.ok(menu.buttons.some((b) => b.text !== ''), 'the menu shows captions');
      await game.seconds(1);

      const size = await game.page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        const r = canvas.getBoundingClientRect();
        return { width: canvas.width, height: canvas.height, css: { width: r.width, height: r.height }, window: { width: innerWidth, height: innerHeight } };
      });
      assert.deepEqual(size.css, size.window, 'the canvas fills the window');
      assert.equal(size.width, Math.round(size.css.width * c.scale), 'the canvas is sized in device pixels');
      assert.equal(size.height, Math.round(size.css.height * c.scale), 'the canvas is sized in device pixels');

      const picture = readPng(await game.canvasPng());
      assert.ok(distinctColours(picture) > kDrawnColours, 'the canvas shows a drawn menu');
      game.assertClean(assert);
    });
  });
}
