// Roads through the game that several tests start from.
import { Game, SCENE } from './game.mjs';
import { kSaveName, originTab, veteranSave, waitForSaveRecord, writeSaveRecord } from './storage.mjs';

// English texts the roads look for (the text table's store_purchase, btn_start_str, btn_str_exit,
// weapon_name_3 and _4, str_main_menu, save_unavailable).
export const TEXT = {
  buy: 'Buy',
  play: 'Play',
  exit: 'Exit',
  fourthCannon: 'Fan Cannon',
  mainMenu: 'Main Menu',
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

// From the menu to the first map's field, by touches (out of the tutorial by its exit on a first
// start).
export async function huntFromMenu(game) {
  await game.tapButton(TEXT.play);
  await game.until('the map selection', async (p) => {
    // A tap on the menu as it opens may come to nothing (seen once on a loaded machine): a player
    // taps again.
    const play = p.scene === SCENE.menu && !p.overlay && !p.prompt && p.buttons.find((b) => b.text === TEXT.play);
    if (play) await game.tap([play.x, play.y]);
    if (p.scene === SCENE.tutorial) {
      const exit = p.buttons.find((b) => b.text === TEXT.exit);
      if (exit) await game.tap([exit.x, exit.y]);
    }
    return p.scene === SCENE.maps;
  }, 20);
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
  // The list's window ends near x = 884; its cards are about 170 points wide, in a row at y = 250.
  return game.until('the fifth cannon in view', async (p) => {
    const card = p.buttons.find((b) => b.text.includes(TEXT.fifthCannon));
    if (card && card.x < 800) return true;
    await game.drag([760, 250], [360, 250], 8);
    return false;
  }, 20);
}

// Opens the card showing `name` in the open store and presses Buy (again, while the detail panel
// still flies in) until the gold is charged: the probe after the purchase.
export async function buyCard(game, name) {
  const before = await game.probe();
  const card = before.buttons.find((b) => b.text.includes(name));
  await game.tap([card.x, card.y]);
  return game.until(
    `${name} bought`,
    async (p) => {
      if (p.gold < before.gold) return true;
      const buy = p.buttons.find((b) => b.text === TEXT.buy);
      if (buy) await game.tap([buy.x, buy.y]);
      return false;
    },
    20,
  );
}

// Back to the menu from wherever the game stands: the back key, and on the field the pause panel's
// main menu button.
export async function backToMenu(game) {
  return game.until(
    'the menu',
    async (p) => {
      if (p.scene === SCENE.menu && p.overlay === '' && !p.prompt) return true;
      const mainMenu = p.overlay === 'pause' ? p.buttons.find((b) => b.text.includes(TEXT.mainMenu)) : null;
      if (mainMenu) await game.tap([mainMenu.x, mainMenu.y]);
      else await game.key('Escape');
      return false;
    },
    30,
  );
}
