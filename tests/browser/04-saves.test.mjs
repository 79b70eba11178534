// The save in the browser: kept across a reload and a browser restart, kept when the tab closes
// right after a save, a damaged save put aside with the one before it loaded, and a browser that
// refuses IndexedDB altogether.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser } from './lib/browser.mjs';
import { Game, SCENE, closeSite } from './lib/game.mjs';
import { TEXT, backToMenu, buyCard, huntFromMenu, openAsVeteran, storeWithFifthCannon } from './lib/journeys.mjs';
import { kSaveName, originTab, saveRecords, writeSaveRecord } from './lib/storage.mjs';

after(closeSite);

const kept = (p) => ({ gold: p.gold, level: p.level, exp: p.exp, cannons: p.cannons });

// Progress of every kind: gold spent on shots (experience), and the fifth cannon bought (gold).
// Ends on the menu with nothing in flight.
async function makeProgress(game) {
  await huntFromMenu(game);
  for (let i = 0; i < 5; ++i) {
    await game.tap([568 + i * 40, 470]);
    await game.frames(20);
  }
  // The field's coins land within a few seconds; then back to the menu.
  await game.seconds(6);
  await backToMenu(game);
  await storeWithFifthCannon(game);
  await buyCard(game, TEXT.fifthCannon);
  // Closing the store saves; the progress is what that save holds once the page hears it landed.
  const mark = await game.saveMark();
  await game.until(
    'the store closed',
    async (p) => {
      if (p.overlay === '') return true;
      await game.key('Escape');
      return false;
    },
    20,
  );
  await game.savedSince(mark);
  const progress = kept(await game.probe());
  assert.notEqual(progress.exp, 0, 'the shots gave experience');
  assert.equal(progress.cannons[4], 1);
  return progress;
}

test('a reload and a browser restart both keep gold, level, experience and cannons', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    let game = await openAsVeteran(browser, { lang: 'en' });
    const progress = await makeProgress(game);

    await game.reload();
    assert.deepEqual(kept(await game.until('the menu', (p) => p.scene === SCENE.menu)), progress, 'after a reload');

    await browser.restart();
    game = await Game.open(browser, { lang: 'en' });
    assert.deepEqual(kept(await game.until('the menu', (p) => p.scene === SCENE.menu)), progress, 'after a restart');
    game.assertClean(assert);
  });
});

// What the player did since the game last saved is saved on the way out: the page is hidden before
// it unloads, and that sends the game to the background.
test('a reload right after a hunt keeps what the hunt changed', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    await huntFromMenu(game);
    for (let i = 0; i < 5; ++i) {
      await game.tap([568 + i * 40, 470]);
      await game.frames(20);
    }
    const before = await game.until('the shots paid', (p) => p.exp > 0);
    await game.reload();
    const after = await game.until('the game again', (p) => p.scene > 0);
    assert.equal(after.exp, before.exp, 'experience kept');
    assert.ok(after.gold >= before.gold && after.gold < 5_000_000, `gold kept (${before.gold} -> ${after.gold})`);
    game.assertClean(assert);
  });
});

test('a tab closed right after a save keeps that save', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    await storeWithFifthCannon(game);
    await buyCard(game, TEXT.fifthCannon);
    const mark = await game.saveMark();
    await game.until(
      'the store closed',
      async (p) => {
        if (p.overlay === '') return true;
        await game.key('Escape');
        return false;
      },
      20,
    );
    const saved = kept(await game.probe());
    // Closing the store saved; the tab is closed the moment the page hears the save has returned.
    await game.savedSince(mark);
    await game.page.close({ runBeforeUnload: false });
    const again = await Game.open(browser, { lang: 'en' });
    assert.deepEqual(kept(await again.until('the menu', (p) => p.scene === SCENE.menu)), saved);
    again.assertClean(assert);
  });
});

// Buys the cannon named `name` in the open store and closes the store (which saves): what was saved.
async function buyAndClose(game, name) {
  await game.until(
    `the card of ${name} in view`,
    async (p) => {
      const card = p.buttons.find((b) => b.text.includes(name));
      if (card && card.x > 280 && card.x < 800) return true;
      await game.drag(card && card.x <= 280 ? [360, 250] : [760, 250], card && card.x <= 280 ? [760, 250] : [360, 250], 8);
      return false;
    },
    20,
  );
  await buyCard(game, name);
  await game.until(
    'the store closed',
    async (p) => {
      if (p.overlay === '') return true;
      await game.key('Escape');
      return false;
    },
    20,
  );
  return kept(await game.probe());
}

test('a damaged save is put aside and the one before it loads', async (t) => {
  await inBrowser(t, {}, async (browser) => {
    const game = await openAsVeteran(browser, { lang: 'en' });
    // Two saves that differ: the store closed after each purchase.
    await storeWithFifthCannon(game);
    const first = await buyAndClose(game, TEXT.fifthCannon);
    await storeWithFifthCannon(game);
    const second = await buyAndClose(game, TEXT.fourthCannon);
    assert.notDeepEqual(first, second);
    await game.close();

    const blank = await originTab(browser);
    const garbage = Buffer.from('<?xml version="1.0"?><userDefault version="1" generation="9" crc32="0000dead"><entry');
    await writeSaveRecord(blank, kSaveName, garbage);
    await blank.close();

    const again = await Game.open(browser, { lang: 'en' });
    const loaded = kept(await again.until('the menu', (p) => p.scene === SCENE.menu));
    // The save before the damaged one: the second again when closing the tab saved once more, the
    // first when it did not.
    assert.ok(
      [first, second].some((save) => JSON.stringify(save) === JSON.stringify(loaded)),
      `loaded ${JSON.stringify(loaded)}; the saves were ${JSON.stringify(first)} and ${JSON.stringify(second)}`,
    );
    await again.hide();
    const check = await originTab(browser);
    const records = await saveRecords(check);
    const aside = records.filter((r) => r.key.includes(`${kSaveName}.broken-`));
    assert.equal(aside.length, 1, `the damaged save kept aside (${records.map((r) => r.key).join(', ')})`);
    assert.equal(aside[0].text, garbage.toString(), 'as it was');
    again.assertClean(assert);
  });
});

// A private window may refuse IndexedDB: opening it throws, or its request fails.
const kRefusals = [
  {
    name: 'indexedDB.open throws',
    before: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    },
  },
  {
    name: 'the open request fails',
    before: () => {
      IDBFactory.prototype.open = function () {
        const request = { result: undefined, error: new DOMException('denied', 'InvalidStateError') };
        setTimeout(() => request.onerror?.({ target: request, preventDefault() {} }), 0);
        return request;
      };
    },
  },
];

for (const refusal of kRefusals) {
  test(`with IndexedDB refused (${refusal.name}) the game runs and says once that progress is not kept`, async (t) => {
    await inBrowser(t, {}, async (browser) => {
      const game = await Game.open(browser, { lang: 'en' }, { before: refusal.before });
      await game.until('the menu', (p) => p.scene === SCENE.menu);
      // Saves come at the pause panel, at a trip away, on the menu: none of them says it again.
      await huntFromMenu(game);
      await game.tap([568, 470]);
      await game.key('Escape');
      await game.until('the pause panel', (p) => p.overlay === 'pause');
      await game.hide();
      await game.show();
      for (let i = 0; i < 20; ++i) {
        await game.frames(15);
        await game.probe();
      }
      assert.deepEqual(game.toasts.filter((text) => text === TEXT.saveUnavailable), [TEXT.saveUnavailable], `the messages shown: ${JSON.stringify(game.toasts)}`);
      game.assertClean(assert);
    });
  });
}
