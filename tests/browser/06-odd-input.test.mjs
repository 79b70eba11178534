// Odd things a browser and a player do: the window turned to portrait, squeezed to one pixel and
// back; ten fingers at once; touches faster than frames; the tab hidden in the middle of a purchase;
// the WebGL context lost and given back. After each the player has lost nothing, the page has
// logged no error, and the game goes on (frames step, a tap still does what it should).
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';
import { TEXT, huntFromMenu, kVeteran, openAsVeteran, storeWithFifthCannon } from './lib/journeys.mjs';
import { readPng } from './lib/pictures.mjs';

after(closeSite);

const kept = (p) => ({ gold: p.gold, level: p.level, exp: p.exp, cannons: p.cannons });

function distinctColours(picture) {
  const seen = new Set();
  for (let o = 0; o < picture.data.length; o += 4) {
    seen.add((picture.data[o] << 16) | (picture.data[o + 1] << 8) | picture.data[o + 2]);
  }
  return seen.size;
}

// The game goes on: frames step, the picture is drawn, and the store button on the menu still opens
// the store where it is drawn (so the touches map onto the picture as it now stands).
async function goesOnOnTheMenu(game) {
  await game.frames(30);
  assert.ok(distinctColours(readPng(await game.canvasPng())) > 2000, 'the menu is drawn');
  await game.until(
    'the store',
    async (p) => {
      if (p.overlay === 'store') return true;
      await game.tap([135, 100]);
      return false;
    },
    30,
  );
  await game.key('Escape');
  await game.until('the store closed', (p) => p.overlay === '');
}

test('the window turned to portrait, squeezed to 1x1 and back', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en' });
    const before = kept(await game.until('the menu', (p) => p.scene === SCENE.menu));
    for (const viewport of [
      { width: 390, height: 844 },
      { width: 1, height: 1 },
      { width: 1136, height: 640 },
      { width: 700, height: 300 },
    ]) {
      await game.page.setViewport({ ...viewport, hasTouch: true });
      // Held upright the game waits, away, until it is turned; in landscape it goes on.
      if (viewport.width > viewport.height) {
        await game.frames(20);
      } else {
        await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      }
      const size = await game.page.evaluate(() => {
        const c = document.querySelector('canvas');
        return { width: c.width, height: c.height };
      });
      assert.ok(size.width >= 1 && size.height >= 1, `a canvas of ${size.width}x${size.height} at ${JSON.stringify(viewport)}`);
    }
    await goesOnOnTheMenu(game);
    assert.deepEqual(kept(await game.probe()), before);
    game.assertClean(assert);
  });
});

// Touches through the browser's own input (CDP), as a touch screen sends them.
async function touchEvent(session, type, points) {
  await session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
}

test('ten fingers at once, and touches faster than frames, on the field', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    await huntFromMenu(game);
    await game.frames(30);
    const session = await game.page.createCDPSession();
    const start = await game.probe();

    const fingers = [];
    for (let i = 0; i < 10; ++i) {
      const at = await game.at([150 + i * 90, 300 + (i % 3) * 60]);
      fingers.push({ x: at.x, y: at.y, id: i + 1 });
    }
    await touchEvent(session, 'touchStart', fingers);
    await game.frames(5);
    await touchEvent(session, 'touchMove', fingers.map((f) => ({ ...f, x: f.x + 20 })));
    await game.frames(5);
    await touchEvent(session, 'touchEnd', []);
    await game.frames(5);

    // Sixty taps of two fingers sent at once, without waiting for a frame between them.
    const burst = [];
    for (let i = 0; i < 60; ++i) {
      const a = await game.at([200 + (i * 13) % 700, 250 + (i * 7) % 300]);
      const b = await game.at([900 - (i * 11) % 600, 500 - (i * 5) % 200]);
      burst.push(touchEvent(session, 'touchStart', [{ x: a.x, y: a.y, id: 1 }]));
      burst.push(touchEvent(session, 'touchStart', [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }]));
      burst.push(touchEvent(session, 'touchEnd', []));
    }
    await Promise.all(burst);
    await game.frames(10);

    // No finger is left down: with everything lifted no more shots are fired.
    const lifted = await game.probe();
    await game.seconds(1.5);
    const later = await game.probe();
    assert.equal(later.exp, lifted.exp, 'no shot after every finger was lifted');
    assert.ok(lifted.exp > start.exp, 'the touches fired');
    // Paid shot by shot, never wrapped round: a few caught birds at most have paid back so soon.
    assert.ok(later.gold > 0 && later.gold < start.gold + 100_000, `gold ${start.gold} -> ${later.gold}`);
    assert.equal(later.scene, SCENE.field);
    // And a tap still fires.
    await game.tap([568, 470]);
    await game.until('one more shot', (p) => p.exp > later.exp);
    game.assertClean(assert);
  });
});

test('the tab hidden in the middle of a purchase: charged once, owned, kept', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    const shown = await storeWithFifthCannon(game);
    const card = shown.buttons.find((b) => b.text.includes(TEXT.fifthCannon));
    await game.tap([card.x, card.y]);
    const buy = await game.button(TEXT.buy);
    // Hidden with the detail panel up, and again between the press on Buy and its release.
    await game.hide();
    await game.show();
    const at = await game.at(buy);
    await game.page.touchscreen.touchStart(at.x, at.y);
    await game.hide();
    await game.show();
    await game.page.touchscreen.touchEnd();
    await game.frames(30);
    let p = await game.probe();
    if (p.cannons[4] === 0) {
      // The release after a trip away may be dropped, as a cancelled touch; the player taps again.
      await game.tapButton(TEXT.buy);
    }
    p = await game.until('the cannon bought', (q) => q.cannons[4] === 1);
    assert.equal(p.gold, kVeteran.gold - 100000, 'charged once');
    // The next trip away saves it for good.
    const mark = await game.saveMark();
    await game.hide();
    await game.savedSince(mark);
    await game.show();
    await game.reload();
    const reloaded = await game.until('the menu', (q) => q.scene === SCENE.menu);
    assert.deepEqual(kept(reloaded), kept(p), 'the purchase was kept');
    game.assertClean(assert);
  });
});

test('the WebGL context lost and restored', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en' });
    const before = kept(await game.until('the menu', (p) => p.scene === SCENE.menu));
    await game.page.evaluate(() => {
      const gl = document.querySelector('canvas').getContext('webgl2');
      window.__lostContext = gl.getExtension('WEBGL_lose_context');
      window.__lostContext.loseContext();
    });
    await game.page.waitForFunction(() => document.querySelector('canvas').getContext('webgl2').isContextLost());
    // Lost for a moment: the game may stand still or go on, but nothing breaks.
    await game.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
    await game.page.evaluate(() => window.__lostContext.restoreContext());
    await game.page.waitForFunction(() => !document.querySelector('canvas').getContext('webgl2').isContextLost());
    await goesOnOnTheMenu(game);
    assert.deepEqual(kept(await game.probe()), before);
    game.assertClean(assert);
  });
});
