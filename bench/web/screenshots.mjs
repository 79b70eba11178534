// screenshots.mjs -- pictures of the browser build, taken in headless Chromium, each on a fresh
// profile (a first run, as the desktop's scripts/screenshots.sh takes them):
//
//   node screenshots.mjs SITE_URL OUT_FOLDER CHROMIUM [WIDTHxHEIGHT]
//
// writes OUT_FOLDER/web-<screen>-<lang>.png for the menu, the hunting field and the store in English
// and Chinese. The game steps exactly 1/60 s per frame (?fixedstep=1) and stops at the picture's
// second (?seconds=), so a picture is the same frame every time.
import fs from 'fs';
import os from 'os';
import path from 'path';
import puppeteer from 'puppeteer-core';

const [siteUrl, out, chromium, size = '1136x640'] = process.argv.slice(2);
if (!chromium) {
  console.error('usage: node screenshots.mjs SITE_URL OUT_FOLDER CHROMIUM [WIDTHxHEIGHT]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
// The same screens as the desktop's pictures (scripts/screenshots.sh), by the same taps.
const screens = [
  {name: 'menu', query: 'seconds=3'},
  {name: 'field', query: 'scene=2&autoplay=1&seed=3&seconds=8'},
  {name: 'store', query: 'scene=2&tap=83,50@1&seconds=3'},
];
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
fs.mkdirSync(out, {recursive: true});

let failed = 0;
for (const lang of ['en', 'zh']) {
  for (const screen of screens) {
    const browser = await puppeteer.launch({executablePath: chromium, headless: 'new', args, protocolTimeout: 600000,
                                            userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'plume-shot-'))});
    try {
      const page = await browser.newPage();
      await page.setViewport({width, height});
      await page.goto(`${siteUrl}?lang=${lang}&mute=1&fixedstep=1&${screen.query}`);
      await page.waitForFunction(() => ['ended', 'failed'].includes(document.documentElement.dataset.state),
                                 {timeout: 180000, polling: 100});
      const state = await page.evaluate(() => document.documentElement.dataset.state);
      if (state !== 'ended') throw new Error(`the page ${state}`);
      // The fullscreen button is the page's, not the game's.
      await page.evaluate(() => { document.getElementById('fullscreen').hidden = true; });
      const file = path.join(out, `web-${screen.name}-${lang}.png`);
      await page.screenshot({path: file});
      console.log(file);
    } catch (error) {
      console.error(`${screen.name} in ${lang}: ${error.message}`);
      failed++;
    } finally {
      await browser.close();
    }
  }
}
process.exit(failed ? 1 : 0);
