// A seeded random player for the page, as a toddler or a flaky touch screen plays: taps anywhere and
// on lit buttons, drags, fingers that stay down, several fingers at once, bursts of the back key,
// the desktop's keys and wheel, the tab hidden and shown, and now and then a reload; all through the
// browser's own input. After every gesture it checks what must hold however the game is played, and
// a failure names the seed with the last gestures. The same seed plays the same gestures.
import { SCENE } from './game.mjs';

// mulberry32: small, fast, and the same in every node.
export function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The captions it looks for, by language (the text table's btn_start_str and str_main_menu).
const kCaptions = { en: { play: 'Play', mainMenu: 'Main Menu' }, zh: { play: '开始', mainMenu: '主菜单' } };

const kKeys = ['Escape', 'KeyP', 'Space', 'Tab', 'Equal', 'Minus', 'KeyM', 'NumpadAdd'];
const kJournal = 60;

const kGestures = [
  ['tap', 30],
  ['tapButton', 30],
  ['tapButtonThenBack', 6],
  ['drag', 8],
  ['fingerStays', 4],
  ['fingers', 6],
  ['farOutside', 3],
  ['backBurst', 6],
  ['keys', 8],
  ['wheel', 3],
  ['hide', 3],
  ['reload', 1],
  ['wait', 5],
  ['onward', 14],
];
const kWeightSum = kGestures.reduce((sum, [, w]) => sum + w, 0);

export class Monkey {
  constructor(game, seed, lang = 'en') {
    this.game = game;
    game.keepLayout = true;
    this.captions = kCaptions[lang];
    this.seed = seed;
    this.next = random(seed);
    this.journal = [];
    this.frames = 0;
    this.reloads = 0;
    this.session = null;
    this.down = new Map();
  }

  between(low, high) {
    return low + Math.floor(this.next() * (high - low + 1));
  }

  pick(list) {
    return list[Math.floor(this.next() * list.length)];
  }

  anywhere() {
    return [this.next() * 1176 - 20, this.next() * 680 - 20];
  }

  note(step) {
    this.journal.push(step);
    if (this.journal.length > kJournal) this.journal.shift();
  }

  async touches(type, points) {
    this.session ??= await this.game.page.createCDPSession();
    const at = [];
    for (const [id, point] of points) {
      const p = await this.game.at(point);
      at.push({ x: p.x, y: p.y, id });
    }
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints: at });
  }

  // Lifts every finger still down.
  async letGo() {
    if (this.down.size > 0) {
      await this.touches('touchEnd', []);
      this.down.clear();
    }
  }

  async gesture(name, probe) {
    const game = this.game;
    switch (name) {
      case 'tap':
        return game.tap(this.anywhere());
      case 'tapButton':
      case 'tapButtonThenBack': {
        const buttons = probe.buttons ?? [];
        const target = buttons.length ? this.pick(buttons) : { x: 568, y: 320 };
        await game.tap([target.x + this.between(-12, 12), target.y + this.between(-12, 12)]);
        if (name === 'tapButtonThenBack') await game.key('Escape');
        return;
      }
      case 'drag':
        return game.drag(this.anywhere(), this.anywhere(), this.between(2, 12));
      case 'fingerStays': {
        const id = this.between(1, 4);
        const at = this.anywhere();
        this.down.set(id, at);
        return this.touches('touchStart', [...this.down.entries()]);
      }
      case 'fingers': {
        await this.letGo();
        const count = this.between(2, 10);
        for (let i = 0; i < count; ++i) this.down.set(i + 1, this.anywhere());
        await this.touches('touchStart', [...this.down.entries()]);
        await game.frames(this.between(1, 20));
        return this.letGo();
      }
      case 'farOutside':
        await this.letGo();
        this.down.set(1, [568, 320]);
        await this.touches('touchStart', [...this.down.entries()]);
        await this.touches('touchMove', [[1, this.pick([[-3000, 320], [5000, -2000], [568, 90000]])]]);
        return this.letGo();
      case 'backBurst':
        for (let i = this.between(2, 6); i > 0; --i) await game.key('Escape');
        return;
      case 'keys':
        for (let i = this.between(1, 4); i > 0; --i) await game.key(this.pick(kKeys));
        return;
      case 'wheel': {
        const at = await game.at(this.anywhere());
        await game.page.mouse.move(at.x, at.y);
        return game.page.mouse.wheel({ deltaY: this.pick([-240, -120, 120, 360]) });
      }
      case 'hide':
        await this.letGo();
        await game.hide();
        return game.show();
      case 'reload':
        await this.letGo();
        this.reloads += 1;
        return this.reloadKeeps(probe);
      case 'wait':
        return game.frames(this.between(10, 120));
      case 'onward':
        return this.onward(probe);
      default:
        throw new Error(`no gesture ${name}`);
    }
  }

  // As a child who has seen it done: Play on the menu, the map in the middle, out of the tutorial,
  // a few shots on the field.
  async onward(probe) {
    const game = this.game;
    if (probe.scene === SCENE.field && !probe.overlay && !probe.prompt) {
      for (let i = this.between(1, 6); i > 0; --i) {
        await game.tap([this.between(100, 1036), this.between(200, 560)]);
        await game.frames(this.between(1, 12));
      }
      return;
    }
    if (probe.scene === SCENE.maps) return game.tap([568, 320]);
    if (probe.scene === SCENE.tutorial) return game.key('Escape');
    const play = (probe.buttons ?? []).find((b) => b.text === this.captions.play);
    if (play && !probe.overlay && !probe.prompt) return game.tap([play.x, play.y]);
    return game.key('Escape');
  }

  // A reload saves on the way out: what the player held comes back (gold still flying lands in the
  // save, so gold may only have grown).
  async reloadKeeps(before) {
    await this.game.reload();
    const after = await this.game.until('the game after a reload', (p) => p.scene > 0);
    this.check(after);
    for (const field of ['level', 'exp']) {
      if (after[field] !== before[field]) {
        throw new Error(`a reload changed ${field}: ${before[field]} -> ${after[field]}`);
      }
    }
    if (after.gold < before.gold) {
      throw new Error(`a reload lost gold: ${before.gold} -> ${after.gold}`);
    }
    if (JSON.stringify(after.cannons) !== JSON.stringify(before.cannons)) {
      throw new Error(`a reload changed the cannons: ${before.cannons} -> ${after.cannons}`);
    }
  }

  // What holds after every gesture.
  check(p) {
    const tab = this.game.tab;
    if (tab.errors.length) throw new Error(`the page logged errors: ${tab.errors.join(' / ')}`);
    if (tab.failedRequests.length) throw new Error(`requests failed: ${tab.failedRequests.join(' / ')}`);
    if (![SCENE.menu, SCENE.field, SCENE.maps, SCENE.tutorial].includes(p.scene)) {
      throw new Error(`no scene runs: ${JSON.stringify(p)}`);
    }
    // A balance that wrapped below zero reads as some four billion.
    if (!(p.gold >= 0 && p.gold < 2 ** 31)) throw new Error(`gold out of bounds: ${p.gold}`);
    if (!(p.level >= 1 && p.level <= 99)) throw new Error(`level out of bounds: ${p.level}`);
    if (!(p.exp >= 0)) throw new Error(`negative experience: ${p.exp}`);
  }

  // Random gestures until `seconds` of game time have been stepped.
  async play(seconds) {
    const game = this.game;
    let probe = await game.probe();
    let stepped = 0;
    let last = probe.frame;
    while (stepped < seconds * 60) {
      let roll = this.next() * kWeightSum;
      const [name] = kGestures.find(([, w]) => (roll -= w) < 0) ?? kGestures[0];
      this.note(`${name} on scene ${probe.scene}${probe.overlay ? ` under ${probe.overlay}` : ''}`);
      await this.gesture(name, probe);
      await game.frames(this.between(1, 8));
      probe = await game.probe();
      this.check(probe);
      // A reload starts the frame count again.
      stepped += probe.frame >= last ? probe.frame - last : probe.frame;
      last = probe.frame;
    }
    await this.letGo();
    this.frames = stepped;
  }

  // Once the input has stopped: the back key (with the pause panel's main menu button and a
  // prompt's close, as a player would use them) leads to the menu within twelve rounds, and Play
  // still leaves it.
  async notStuck() {
    const game = this.game;
    for (let round = 0; round < 12; ++round) {
      const p = await game.probe();
      if (p.scene === SCENE.menu && !p.overlay && !p.prompt) {
        // The menu's buttons slide in after the scene has switched.
        const shown = await game.until('the menu to show its Play button', (q) =>
          q.buttons.some((b) => b.text === this.captions.play),
        );
        const play = shown.buttons.find((b) => b.text === this.captions.play);
        await game.tap([play.x, play.y]);
        await game.until('Play to leave the menu', (q) => q.scene === SCENE.maps || q.scene === SCENE.tutorial);
        return;
      }
      const mainMenu = p.overlay === 'pause' ? p.buttons.find((b) => b.text.includes(this.captions.mainMenu)) : null;
      if (mainMenu) await game.tap([mainMenu.x, mainMenu.y]);
      else await game.key('Escape');
      await game.frames(40);
    }
    throw new Error(`twelve rounds of the back key did not lead to the menu: ${JSON.stringify(await game.probe())}`);
  }

  story() {
    return `seed ${this.seed}, the last gestures:\n  ${this.journal.join('\n  ')}`;
  }
}
