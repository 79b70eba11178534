// The browser draws the picture the desktop draws. Both start from an empty save with one seed and
// step fixed 1/60 s frames; the page's frames are let go one at a time until the game has stepped as
// many as the desktop's `--screenshot --after` does, taps are the same script (`?tap=` and `--tap`),
// and the canvas is compared with the desktop's offscreen PNG channel by channel.
//
// The tolerance. A pixel differs when, against every pixel within one pixel of the same place in the
// other picture, some channel is more than kChannelTolerance (24 of 255) away; a picture matches
// when no more than kShareTolerance (1.5 %) of its pixels differ, and no more than kSolidTolerance
// (400) differing pixels have only differing neighbours. Why that is enough, and not too much: the
// two renderers place some edges half a pixel apart and sample scaled images with their own rounding
// (one or two steps per channel; the one-pixel reach absorbs the edges), and the two font
// rasterisers shade glyph rims their own way (large differences, in lines one or two pixels wide).
// Measured on the cases below, 0.6 to 0.9 % of pixels differ and 30 to 130 of them lie in areas. A
// wrong blend (the net's sparks, drawn additively, drawn as plain alpha), a stretched or shifted
// picture, bars of another colour or birds drawn over the bars change areas: thousands of pixels.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { inBrowser, outputFolder } from './lib/browser.mjs';
import { FIXED_STEP, Game, closeSite } from './lib/game.mjs';
import { compare, desktopPicture, readPng, writePng } from './lib/pictures.mjs';

after(closeSite);

const kChannelTolerance = 24;
const kShareTolerance = 0.015;
const kSolidTolerance = 400;
const kSeed = 7;

// The pause button on the field's bottom bar, the store button on the menu.
const kPause = '1050,42@1.5';
const kStore = '135,100@1.5';
// Taps on the sky, faster than the cannon fires: two shots.
const kShots = ['420,420@1.5', '700,380@1.6', '560,470@1.7', '300,330@1.8', '850,450@1.9'];

const kCases = [
  { name: 'the menu in English', lang: 'en', seconds: 2 },
  { name: 'the menu in Chinese', lang: 'zh', seconds: 2 },
  // Shots in flight, nets open and their sparks (drawn additively).
  { name: 'the hunting field with shots in English', lang: 'en', scene: 2, seconds: 2.2, taps: kShots },
  { name: 'the pause panel over the field in Chinese', lang: 'zh', scene: 2, seconds: 2.5, taps: [kPause] },
  // The store's cards scroll in a window of their own: a clipped list.
  { name: 'the store over the menu in English', lang: 'en', seconds: 2.5, taps: [kStore] },
  // A window taller than the picture: bars above and below, in the desktop's bar colour.
  { name: 'the menu letterboxed in a taller window', lang: 'en', seconds: 2, size: { width: 1136, height: 800 } },
  // Wider: bars left and right, where birds fly in from; nothing of them may show on the bars.
  { name: 'the field letterboxed in a wider window', lang: 'en', scene: 2, seconds: 3, size: { width: 1300, height: 640 } },
];

for (const c of kCases) {
  test(`the canvas matches the desktop's picture: ${c.name}`, async (t) => {
    const size = c.size ?? { width: 1136, height: 640 };
    const taps = c.taps ?? [];
    const expected = await desktopPicture({
      seed: kSeed,
      lang: c.lang,
      scene: c.scene,
      seconds: c.seconds,
      size: c.size,
      taps,
    });
    await inBrowser(t, { viewport: { ...size, deviceScaleFactor: 1 } }, async (browser) => {
      const params = [['lang', c.lang], ['seed', kSeed], ...Object.entries(FIXED_STEP)];
      if (c.scene) params.push(['scene', c.scene]);
      for (const tap of taps) params.push(['tap', tap]);
      const game = await Game.open(browser, params, { gate: true });
      await game.advanceTo(Math.round(c.seconds * 60));
      const actual = readPng(await game.canvasPng());
      const result = compare(expected, actual, kChannelTolerance);
      const stem = join(outputFolder(), `same-picture-${c.name.replace(/\W+/g, '-')}`);
      const matches = result.share <= kShareTolerance && result.solid <= kSolidTolerance;
      if (!matches) {
        writePng(`${stem}-desktop.png`, expected);
        writePng(`${stem}-browser.png`, actual);
        writePng(`${stem}-diff.png`, result.diff);
      }
      t.diagnostic(
        `${(result.share * 100).toFixed(3)} % of pixels differ by more than ${kChannelTolerance} (largest ${result.largest}), ${result.solid} in areas`,
      );
      assert.ok(
        matches,
        `${(result.share * 100).toFixed(2)} % of the pixels differ by more than ${kChannelTolerance} per channel ` +
          `(at most ${kShareTolerance * 100} % may), ${result.solid} of them in areas (at most ${kSolidTolerance}), ` +
          `within ${JSON.stringify(result.box)}; pictures at ${stem}-*.png`,
      );
      game.assertClean(assert);
    });
  });
}
