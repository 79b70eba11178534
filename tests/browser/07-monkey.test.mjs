// The whole game played from a first visit by the seeded random player (lib/monkey.mjs), through the
// page's touches and keys, with what must hold checked after every gesture and, at the end, the way
// back to the menu and its Play button.
//
// A few seeds of two game minutes run by default. PLUMEWING_WEB_MONKEY_SEEDS=FIRST:COUNT (and
// PLUMEWING_WEB_MONKEY_SECONDS per seed) run more: the soak does so. A failure names its seed and
// the last gestures.
import { after, test } from 'node:test';
import { inBrowser } from './lib/browser.mjs';
import { FIXED_STEP, Game, closeSite } from './lib/game.mjs';
import { Monkey } from './lib/monkey.mjs';

after(closeSite);

function seeds() {
  const chosen = process.env.PLUMEWING_WEB_MONKEY_SEEDS;
  if (!chosen) return [1, 2, 3];
  const [first, count] = chosen.split(':').map(Number);
  return Array.from({ length: count || 1 }, (_, i) => first + i);
}
const kSeconds = Number(process.env.PLUMEWING_WEB_MONKEY_SECONDS ?? 120);

for (const seed of seeds()) {
  test(`seed ${seed}: ${kSeconds} game seconds of random play keep every invariant and end where Play still works`, async (t) => {
    // Every third seed plays in Chinese.
    const lang = seed % 3 === 0 ? 'zh' : 'en';
    // A small window: the random player's cost is the browser's drawing, and it needs no detail.
    await inBrowser(t, { viewport: { width: 568, height: 320 } }, async (browser) => {
      const game = await Game.open(browser, { lang, seed, ...FIXED_STEP });
      await game.until('the menu', (p) => p.scene === 1);
      const monkey = new Monkey(game, seed, lang);
      try {
        await monkey.play(kSeconds);
        await monkey.notStuck();
      } catch (error) {
        error.message += `\n${monkey.story()}`;
        throw error;
      }
      t.diagnostic(`seed ${seed}: ${(monkey.frames / 60).toFixed(0)} game seconds, ${monkey.reloads} reloads`);
    });
  });
}
