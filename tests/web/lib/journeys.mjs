// Roads through the game that several tests start from.
import { Game, SCENE } from './game.mjs';
import { kSaveName, originTab, veteranSave, waitForSaveRecord, writeSaveRecord } from './storage.mjs';

// English texts the roads look for (the text table's store_purchase, btn_start_str, btn_str_exit,
// weapon_name_3 and _4, save_unavailable).
export const TEXT = {
  buy: 'Buy',
  play: 'Play',
  exit: 'Exit',
  fourthCannon: 'Fan Cannon',
  fifthCannon: 'Storm Coil',
  saveUnavailable: 'Your progress cannot be saved on this device.',
};

export const kVeteran = { gold: 5_000_000, level: 35 };

// A first start makes the save's folder in IndexedDB; a veteran's save, written by the game's own
// code, then takes the place of the first one, and the game opens on it.
export async function openAsVeteran(browser, params = {}, veteran = kVeteran) {
  const first = await Game.open(browser, params);
  await first.until('the menu', (p) => p.scene === SCENE.menu);
  await first.hide();
  const blank = await originTab(browser);
  await waitForSaveRecord(blank);
  await first.close();
  await writeSaveRecord(blank, kSaveName, await veteranSave(veteran.gold, veteran.level));
  await blank.close();
  const game = await Game.open(browser, params);
  await game.until("the veteran's save loaded", (p) => p.gold === veteran.gold && p.level === veteran.level);
  return game;
}

// From the menu (with the tutorial seen) to the first map's field, by touches.
export async function huntFromMenu(game) {
  await game.tapButton(TEXT.play);
  await game.until('the map selection', (p) => p.scene === SCENE.maps);
  // The first page shows the first map in the middle; taps come to nothing while the pages fly in.
  await game.until('the field', async (p) => {
    if (p.scene === SCENE.field) return true;
    await game.tap([568, 320]);
    return false;
  }, 30);
}

// Opens the store from the menu and lets the fifth cannon's card be seen, dragging the list.
export async function storeWithFifthCannon(game) {
  await game.until('the store', async (p) => {
    if (p.overlay === 'store') return true;
    await game.tap([135, 100]);
    return false;
  }, 30);
  // The list's window ends near x = 884; its cards are about 170 points wide.
  return game.until('the fifth cannon in view', async (p) => {
    const card = p.buttons.find((b) => b.text.includes(TEXT.fifthCannon));
    if (card && card.x < 800) return true;
    await game.drag([760, 390], [360, 390], 8);
    return false;
  }, 20);
}
