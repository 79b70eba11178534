// The browser draws the picture the desktop draws. Both start from an empty save with one seed and
// step fixed 1/60 s frames; the page's frames are let go one at a time until the game has stepped as
// many as the desktop's `--screenshot --after` does, taps are the same script (`?tap=` and `--tap`),
// and the canvas is compared with the desktop's offscreen PNG channel by channel.
//
// The tolerance: a pixel matches when no channel differs by more than kChannelTolerance, and a
// picture matches when no more than kShareTolerance of its pixels do not. The two renderers sample
// scaled and rotated images with their own rounding (one or two steps per channel over whole
// areas), and the two font rasterisers shade glyph edges their own way (large differences, but only
// on the rim of the letters). A wrong blend (an additive glow drawn as plain alpha), a lost clip (a
// scrolled list spilling out of its window) or a wrong letterbox (the picture stretched, or the bars
// another colour) changes whole areas, far above both bounds.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { inBrowser, outputFolder } from './lib/browser.mjs';
import { FIXED_STEP, Game, closeSite } from './lib/game.mjs';
import { compare, desktopPicture, readPng, writePng } from './lib/pictures.mjs';

after(closeSite);

export const kChannelTolerance = 24;
export const kShareTolerance = 0.01;
const kSeed = 7;

// The pause button on the field's bottom bar, the store button on the menu.
const kPause = '1050,42@1.5';
const kStore = '135,100@1.5';

const kCases = [
  { name: 'the menu in English', lang: 'en', seconds: 2 },
  { name: 'the menu in Chinese', lang: 'zh', seconds: 2 },
  { name: 'the hunting field in English', lang: 'en', scene: 2, seconds: 3 },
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
      if (result.share > kShareTolerance) {
        writePng(`${stem}-desktop.png`, expected);
        writePng(`${stem}-browser.png`, actual);
        writePng(`${stem}-diff.png`, result.diff);
      }
      t.diagnostic(
        `${(result.share * 100).toFixed(3)} % of pixels differ by more than ${kChannelTolerance} (largest ${result.largest})`,
      );
      assert.ok(
        result.share <= kShareTolerance,
        `${(result.share * 100).toFixed(2)} % of the pixels differ by more than ${kChannelTolerance} per channel ` +
          `(at most ${kShareTolerance * 100} % may), within ${JSON.stringify(result.box)}; pictures at ${stem}-*.png`,
      );
      game.assertClean(assert);
    });
  });
}
