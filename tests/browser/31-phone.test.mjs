// The game on a phone: held upright it asks, in the player's language, to be turned, and the hunt
// waits; turned, the picture fills the screen inside its safe area; fast taps never zoom the page.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';

after(closeSite);

const kUpright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kTurned = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// A phone with a notch on the left in landscape, and a home bar below.
const kInsets = { top: 0, left: 47, right: 47, bottom: 21 };

async function turnNotice(game) {
  return game.page.evaluate(() => {
    const notice = document.getElementById('turn');
    return {
      asked: document.documentElement.dataset.turn,
      shown: !!notice && !notice.hidden && notice.getBoundingClientRect().width > 0,
      text: notice ? notice.textContent.trim() : '',
      away: window.plumewing.away,
    };
  });
}

// Frames the game steps in `ms` of the page's own time.
async function framesIn(game, ms) {
  const before = (await game.probe()).frame;
  await game.page.evaluate((wait) => new Promise((resolve) => setTimeout(resolve, wait)), ms);
  return (await game.probe()).frame - before;
}

for (const c of [
  { lang: 'en', words: 'Turn your phone sideways' },
  { lang: 'zh', words: '请把手机横过来' },
]) {
  test(`upright, a phone asks to be turned and the hunt waits until it is: ${c.lang}`, async (t) => {
    await inBrowser(t, { viewport: kUpright }, async (browser) => {
      const game = await Game.open(browser, { lang: c.lang, scene: SCENE.field, mute: 1 });
      await game.page.waitForFunction(() => window.plumewing.away === true);
      const upright = await turnNotice(game);
      assert.equal(upright.asked, 'ask');
      assert.ok(upright.shown, 'the notice is on screen');
      assert.ok(upright.text.includes(c.words), `the notice reads "${upright.text}"`);
      assert.equal(await framesIn(game, 1500), 0, 'the hunt does not move while the phone is upright');

      await game.page.setViewport(kTurned);
      await game.page.waitForFunction(() => window.plumewing.away === false);
      const turned = await turnNotice(game);
      assert.equal(turned.asked, 'no');
      assert.ok(!turned.shown, 'the notice is gone');
      assert.ok((await framesIn(game, 1500)) > 10, 'the hunt goes on once the phone is turned');
      game.assertClean(assert);
    });
  });
}

test('turned, the picture fills the screen inside its safe area, and double taps do not zoom', async (t) => {
  await inBrowser(t, { viewport: kTurned }, async (browser) => {
    const game = await Game.open(browser, { lang: 'en', mute: 1 });
    await game.until('the menu', (p) => p.scene === SCENE.menu && p.buttons.length > 0);
    const cdp = await game.page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: kInsets });
    await game.page.waitForFunction(
      (left) => Math.round(document.getElementById('canvas').getBoundingClientRect().left) === left, {}, kInsets.left);
    const layout = await game.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, window: { width: innerWidth, height: innerHeight } };
    });
    assert.deepEqual(
      { x: layout.x, y: layout.y, width: layout.width, height: layout.height },
      {
        x: kInsets.left,
        y: kInsets.top,
        width: layout.window.width - kInsets.left - kInsets.right,
        height: layout.window.height - kInsets.top - kInsets.bottom,
      },
      'the canvas covers the screen but its safe area');
    // The picture keeps its shape inside: here as high as the safe area, with bars beside it.
    const picture = await game.picture();
    assert.ok(Math.abs(picture.scale * 640 - layout.height) < 1, 'the picture is as high as the safe area');
    assert.ok(picture.x >= kInsets.left && picture.x + picture.scale * 1136 <= kTurned.width - kInsets.right + 0.5);
    await game.seconds(0.5);

    // Double taps on the picture and on the bars beside it: the page keeps its scale.
    for (const [x, y] of [[picture.x + 200, 150], [kInsets.left + 4, 200], [kTurned.width - 6, 380]]) {
      await game.page.touchscreen.tap(x, y);
      await game.page.touchscreen.tap(x, y);
    }
    await game.seconds(0.5);
    const view = await game.page.evaluate(() => ({
      scale: window.visualViewport.scale,
      scrollX: window.scrollX,
      scrollY: window.scrollY,
      selected: String(window.getSelection()),
    }));
    assert.deepEqual(view, { scale: 1, scrollX: 0, scrollY: 0, selected: '' });
    game.assertClean(assert);
  });
});
