// A player's road through the page, by touches and keys only: the first start through the tutorial
// and the map selection to the field; shots and their price, one tap and a held finger; the back key
// on the field; the store's dearest cannon; the sound key, kept across a reload.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { FIXED_STEP, Game, SCENE, closeSite } from './lib/game.mjs';
import { TEXT, buyCard, kVeteran, openAsVeteran, storeWithFifthCannon } from './lib/journeys.mjs';

after(closeSite);

test('a first start leads from Play through the tutorial and the map selection to the field', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en' });
    await game.until('the menu', (p) => p.scene === SCENE.menu);
    await game.tapButton(TEXT.play);
    await game.until('the tutorial', (p) => p.scene === SCENE.tutorial);
    await game.tapButton(TEXT.exit);
    await game.until('the map selection', (p) => p.scene === SCENE.maps);
    await game.until(
      'the field',
      async (p) => {
        if (p.scene === SCENE.field) return true;
        await game.tap([568, 320]);
        return false;
      },
      30,
    );
    // The tutorial is seen once: the pause panel saves, and after a reload Play goes straight to the
    // maps.
    const mark = await game.saveMark();
    await game.key('Escape');
    await game.until('the pause panel', (p) => p.overlay === 'pause');
    await game.savedSince(mark);
    await game.reload();
    await game.until('the menu', (p) => p.scene === SCENE.menu);
    await game.tapButton(TEXT.play);
    const next = await game.until('the next screen', (p) => p.scene === SCENE.maps || p.scene === SCENE.tutorial);
    assert.equal(next.scene, SCENE.maps);
    game.assertClean(assert);
  });
});

// Stepped frame by frame, so the price and the count of shots are exact: a tap is one shot; a finger
// held on the sky for 100 frames (1.67 s), well after it, fires at once and again every 300 ms, six
// shots. Gold pays each shot and experience grows by the same amount; no caught bird's coin lands
// this soon.
test('a shot costs gold, and a finger held on the sky fires again every 300 ms', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en', seed: 3, scene: SCENE.field, ...FIXED_STEP }, { gate: true });
    await game.advanceTo(60);
    const sky = await game.at([568, 470]);
    const before = await game.probe();
    assert.equal(before.scene, SCENE.field);

    await game.page.touchscreen.touchStart(sky.x, sky.y);
    await game.advanceTo(61);
    await game.page.touchscreen.touchEnd();
    await game.advanceTo(64);
    const tapped = await game.probe();
    const price = before.gold - tapped.gold;
    assert.ok(price > 0, `a tap costs gold (${before.gold} -> ${tapped.gold})`);
    assert.equal(tapped.exp - before.exp, price, 'the gold spent becomes experience');

    await game.advanceTo(100);
    const ready = await game.probe();
    assert.equal(ready.gold, tapped.gold, 'no coin has landed yet');
    await game.page.touchscreen.touchStart(sky.x, sky.y);
    await game.advanceTo(200);
    await game.page.touchscreen.touchEnd();
    await game.advanceTo(202);
    const held = await game.probe();
    assert.equal((tapped.gold - held.gold) / price, 6, `six shots in 100 frames (${tapped.gold} -> ${held.gold}, ${price} each)`);
    assert.equal(held.exp - tapped.exp, 6 * price);
    game.assertClean(assert);
  });
});

test('Escape opens the pause panel on the field and closes it again', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en', scene: SCENE.field });
    await game.until('the field', (p) => p.scene === SCENE.field);
    await game.key('Escape');
    await game.until('the pause panel', (p) => p.overlay === 'pause');
    await game.key('Escape');
    await game.until('the pause panel closed', (p) => p.overlay === '' && p.scene === SCENE.field);
    game.assertClean(assert);
  });
});

test('the store lists the fifth cannon at 100000 and charges that much for it', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    const shown = await storeWithFifthCannon(game);
    const card = shown.buttons.find((b) => b.text.includes(TEXT.fifthCannon));
    assert.match(card.text, /\b100000\b/, 'the card shows its price');
    assert.equal(shown.cannons[4], 0);
    const bought = await buyCard(game, TEXT.fifthCannon);
    assert.equal(bought.gold, kVeteran.gold - 100000, 'charged 100000');
    assert.equal(bought.cannons[4], 1, 'owned');
    // Charged once: nothing more goes however long the panel stays.
    await game.frames(60);
    assert.equal((await game.probe()).gold, kVeteran.gold - 100000);
    game.assertClean(assert);
  });
});

test('M turns all sound off and it stays off after a reload; M again turns it on', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await Game.open(browser, { lang: 'en' });
    const menu = await game.until('the menu', (p) => p.scene === SCENE.menu);
    assert.deepEqual([menu.music, menu.effects], [true, true]);
    const mark = await game.saveMark();
    await game.key('KeyM');
    await game.until('all sound off', (p) => !p.music && !p.effects);
    await game.savedSince(mark);
    await game.reload();
    const reloaded = await game.until('the menu', (p) => p.scene === SCENE.menu);
    assert.deepEqual([reloaded.music, reloaded.effects], [false, false], 'the switches were kept');
    await game.key('KeyM');
    await game.until('all sound on', (p) => p.music && p.effects);
    game.assertClean(assert);
  });
});
