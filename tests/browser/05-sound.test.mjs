// Sound in the browser. Under the browser's own rule (no sound before the player's first gesture)
// the audio context runs after the first touch; muted, by the URL or by the switches, nothing plays
// however much the player taps, even where the browser would allow sound at once.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';
import { TEXT } from './lib/journeys.mjs';

after(closeSite);

test('after the first touch the audio context is running and sounds play', async (t) => {
  // The browser's default policy: sound needs a gesture.
  await inBrowser(t, { sound: false }, async (browser) => {
    const game = await Game.open(browser, { lang: 'en' });
    await game.until('the menu', (p) => p.scene === SCENE.menu);
    const before = await game.audio();
    assert.ok(before.states.every((s) => s !== 'running'), `no sound before a gesture (${before.states})`);
    // A tap on a bare spot of the menu's sky.
    await game.tap([1000, 560]);
    await game.until('a running audio context', async () => (await game.audio()).states.includes('running'));
    await game.tapButton(TEXT.play);
    await game.until('sounds started', async () => (await game.audio()).started > 0);
    game.assertClean(assert);
  });
});

const kMuted = [
  { name: '?mute=1', params: { mute: 1 } },
  { name: 'both switches off (the M key, before a reload)', params: {}, switchOff: true },
];

for (const c of kMuted) {
  test(`muted by ${c.name}, nothing plays`, async (t) => {
    await inBrowser(t, { sound: true }, async (browser) => {
      const game = await Game.open(browser, { lang: 'en', ...c.params });
      await game.until('the menu', (p) => p.scene === SCENE.menu);
      if (c.switchOff) {
        const mark = await game.saveMark();
        await game.key('KeyM');
        await game.until('all sound off', (p) => !p.music && !p.effects);
        await game.savedSince(mark);
        await game.reload();
        const reloaded = await game.until('the menu', (p) => p.scene === SCENE.menu);
        assert.deepEqual([reloaded.music, reloaded.effects], [false, false]);
      }
      // Buttons, the map selection, shots on the field: every road that plays a sound.
      await game.tap([1000, 560]);
      await game.tapButton(TEXT.play);
      await game.until(
        'the field',
        async (p) => {
          if (p.scene === SCENE.field) return true;
          if (p.scene === SCENE.tutorial) await game.tapButton(TEXT.exit);
          else await game.tap([568, 320]);
          return false;
        },
        30,
      );
      for (let i = 0; i < 5; ++i) {
        await game.tap([300 + i * 120, 470]);
        await game.frames(10);
      }
      await game.seconds(3);
      const after = await game.audio();
      assert.equal(after.started, 0, 'no sound was started since the page loaded');
      game.assertClean(assert);
    });
  });
}
