// web_bench.mjs -- the browser build's download and start, measured in headless Chromium on two
// cores (scripts/bench-web.sh runs it; it is a benchmark, not a test: it prints figures and fails
// only when it cannot measure). The heaviest field frame is scripts/bench-field-frame.sh's.
//
//   node web_bench.mjs SITE_URL SITE_DIR CHROMIUM CPUS
//
//  - transfer size of each file of the page, raw and gzipped (as a server compresses text, the
//    program and the wasm; the data file is mostly PNG and MP3, which servers send as they are);
//  - time from navigation to the first drawn menu, on a fresh profile (nothing cached), five runs.
// Chromium runs under `taskset -c CPUS` with everything it starts.
import fs from 'fs';
import os from 'os';
import path from 'path';
import zlib from 'zlib';
import puppeteer from 'puppeteer-core';

const [siteUrl, siteDir, chromium, cpus] = process.argv.slice(2);
if (!cpus) {
  console.error('usage: node web_bench.mjs SITE_URL SITE_DIR CHROMIUM CPUS');
  process.exit(2);
}
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// ---- Transfer sizes -----------------------------------------------------------------------------
const compressed = new Set(['.html', '.css', '.js', '.json', '.wasm']);
const sizes = fs.readdirSync(siteDir).filter(name => fs.statSync(path.join(siteDir, name)).isFile()).sort().map(name => {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  const gzip = zlib.gzipSync(bytes, {level: 6}).length;
  const byServer = compressed.has(path.extname(name));
  return {file: name, bytes: bytes.length, gzip, sent: byServer ? gzip : bytes.length, gzippedByServer: byServer};
});

// ---- Chromium on two cores ----------------------------------------------------------------------
const wrapper = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plume-bench-')), 'chromium-on-cpus');
fs.writeFileSync(wrapper, `#!/bin/sh\nexec taskset -c ${cpus} ${chromium} "$@"\n`, {mode: 0o755});
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// A root user's Chromium refuses to start without --no-sandbox.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

async function withBrowser(work) {
  // A start on a loaded machine may outlast puppeteer's default protocol timeout.
  const browser = await puppeteer.launch({executablePath: wrapper, headless: 'new', args, protocolTimeout: 1800000,
                                          userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'plume-profile-'))});
  try {
    return await work(browser);
  } finally {
    await browser.close();
  }
}

async function firstMenuMillis() {
  return withBrowser(async browser => {
    const page = await browser.newPage();
    await page.setViewport({width: 1136, height: 640});
    await page.goto(`${siteUrl}?lang=en&mute=1`);
    await page.waitForFunction(() => ['running', 'failed'].includes(document.documentElement.dataset.state),
                               {timeout: 120000, polling: 50});
    const state = await page.evaluate(() => document.documentElement.dataset.state);
    if (state !== 'running') throw new Error('the page did not start: ' + state);
    return page.evaluate(() => window.plumewing.firstFrameMs);
  });
}

const menuRuns = [];
for (let run = 0; run < 5; run++) {
  menuRuns.push(await firstMenuMillis());
  await sleep(200);
}
const result = {cpus, load: os.loadavg(), sizes, firstMenuMs: {runs: menuRuns, median: median(menuRuns)}};
console.log(JSON.stringify(result));
