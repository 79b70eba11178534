import { Browser } from './lib/browser.mjs';
import { Game, closeSite } from './lib/game.mjs';
const b = await Browser.start();
const g = await Game.open(b, { lang: 'en', scene: 2 });
await g.until('field', (p) => p.scene === 2);
for (let i = 0; i < 3; i++) { await g.tap([568, 470]); await g.frames(20); }
let p = await g.probe(); console.log('gold', p.gold, 'exp', p.exp);
console.log('events', JSON.stringify(await g.events()));
await g.hide();
await new Promise((r) => setTimeout(r, 1500));
console.log('events after hide', JSON.stringify(await g.events()), await g.page.evaluate(() => window.plumewing.log.slice(-5)));
await g.show();
await g.reload();
p = await g.until('menu', (q) => q.scene > 0); console.log('after reload gold', p.gold, 'exp', p.exp, 'scene', p.scene);
for (let i = 0; i < 3; i++) { await g.tap([568, 470]); await g.frames(20); }
p = await g.probe(); console.log('gold', p.gold, 'exp', p.exp);
await g.reload();
p = await g.until('menu', (q) => q.scene > 0); console.log('after plain reload gold', p.gold, 'exp', p.exp);
await b.close(); await closeSite();
