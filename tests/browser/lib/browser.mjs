// Headless Chromium for the browser tests: Debian's chromium (never a downloaded one), WebGL 2 on the
// CPU through SwiftShader, a profile folder of its own per test that a restart keeps, and a record of
// everything a failure needs to be understood: the page's console, its errors, the last requests and
// a screenshot.
import puppeteer from 'puppeteer-core';
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// A hang, not a speed: a first load under the sanitizer build's neighbours on two busy cores stays
// far below it.
export const kHangMs = 90_000;

const kRecentRequests = 40;

// PLUMEWING_CHROMIUM names the browser; otherwise the first chromium on PATH.
export function findChromium() {
  const chosen = process.env.PLUMEWING_CHROMIUM;
  if (chosen) {
    return chosen;
  }
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    if (!dir) continue;
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or set PLUMEWING_CHROMIUM)');
}

function chromiumArgs({ sound, unthrottled }) {
  const args = [
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-features=Translate,MediaRouter',
    '--mute-audio',
  ];
  // Chromium's sandbox cannot start as root (CI runs as root); anyone else keeps it.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  if (sound) {
    args.push('--autoplay-policy=no-user-gesture-required');
  }
  // Animation frames as fast as the machine draws them, for long runs of fixed-step frames.
  if (unthrottled) {
    args.push('--disable-frame-rate-limit', '--disable-gpu-vsync');
  }
  return args;
}

export function outputFolder() {
  const dir = process.env.PLUMEWING_WEB_TEST_OUTPUT ?? join(tmpdir(), 'plumewing-browser-tests');
  mkdirSync(dir, { recursive: true });
  return dir;
}

// One browser with its own profile. restart() closes it and starts it again on the same profile, as
// a player who quits the browser and comes back.
export class Browser {
  static async start({ sound = false, unthrottled = false, viewport = { width: 1136, height: 640 } } = {}) {
    const browser = new Browser({ sound, unthrottled }, viewport);
    await browser.launch();
    return browser;
  }

  constructor(flags, viewport) {
    this.flags = flags;
    this.viewport = viewport;
    this.profile = mkdtempSync(join(tmpdir(), 'plumewing-chromium-'));
    this.pages = [];
  }

  async launch() {
    this.browser = await puppeteer.launch({
      executablePath: findChromium(),
      headless: true,
      userDataDir: this.profile,
      args: chromiumArgs(this.flags),
      // Touch events on: the tests play by touches, as on a phone.
      defaultViewport: { hasTouch: true, ...this.viewport },
      protocolTimeout: kHangMs,
    });
  }

  async newPage() {
    const page = new Page(await this.browser.newPage());
    await page.watchNetwork();
    this.pages.push(page);
    return page;
  }

  async restart() {
    await this.browser.close();
    await this.launch();
  }

  async close() {
    await this.browser?.close().catch(() => {});
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// A tab, with what it said and asked for.
export class Page {
  constructor(page) {
    this.page = page;
    this.console = [];
    this.errors = [];
    this.failedRequests = [];
    this.requests = [];
    page.setDefaultTimeout(kHangMs);
    page.on('console', (message) => {
      const line = `${message.type()}: ${message.text()}`;
      this.console.push(line);
      if (message.type() === 'error') {
        this.errors.push(line);
      }
    });
    page.on('pageerror', (error) => this.errors.push(`uncaught: ${error.message}`));
    page.on('request', (request) => this.remember(`-> ${request.method()} ${request.url()}`));

    page.on('response', (response) => {
      const line = `${response.status()} ${response.request().method()} ${response.url()}`;
      this.remember(line);
      if (response.status() >= 400) {
        this.failedRequests.push(line);
      }
    });
  }

  // Failed requests as the network saw them. A request the page cancels once its whole body has
  // arrived (Chromium does so when a fully read stream's response is let go before the network
  // reports the end) lost nothing and is noted, not counted.
  async watchNetwork() {
    const session = await this.page.createCDPSession();
    const seen = new Map();
    session.on('Network.requestWillBeSent', (e) => seen.set(e.requestId, { url: e.request.url, method: e.request.method, bytes: 0 }));
    session.on('Network.responseReceived', (e) => {
      const request = seen.get(e.requestId);
      const length = Number(e.response.headers['Content-Length'] ?? e.response.headers['content-length']);
      if (request) request.length = Number.isFinite(length) ? length : -1;
    });
    session.on('Network.dataReceived', (e) => {
      const request = seen.get(e.requestId);
      if (request) request.bytes += e.dataLength;
    });
    session.on('Network.loadingFinished', (e) => seen.delete(e.requestId));
    session.on('Network.loadingFailed', (e) => {
      const request = seen.get(e.requestId) ?? { url: '?', method: '?', bytes: 0 };
      seen.delete(e.requestId);
      const complete = e.canceled && request.length > 0 && request.bytes >= request.length;
      const line = `failed: ${request.method} ${request.url} (${e.errorText}${e.canceled ? ', cancelled' : ''}, ${request.bytes} of ${request.length ?? '?'} bytes)`;
      this.remember(complete ? `${line}: complete, not counted` : line);
      if (!complete) {
        this.failedRequests.push(line);
      }
    });
    await session.send('Network.enable');
  }

  remember(line) {
    this.requests.push(line);
    if (this.requests.length > kRecentRequests) {
      this.requests.shift();
    }
  }

  // The console lines that came since `mark` (a length of this.console taken earlier).
  consoleSince(mark) {
    return this.console.slice(mark);
  }

  // Writes a screenshot and returns a text that tells what the page did.
  async explain(name) {
    let shot = '(no screenshot: the page is gone)';
    try {
      const file = join(outputFolder(), `${name.replace(/[^\w.-]+/g, '_')}-${Date.now()}.png`);
      await this.page.screenshot({ path: file });
      shot = file;
    } catch {
      // keep the note above
    }
    const block = (title, lines) => `--- ${title} (${lines.length})\n${lines.join('\n')}`;
    return [
      block('console', this.console.slice(-80)),
      block('errors', this.errors),
      block('failed requests', this.failedRequests),
      block('last requests', this.requests),
      `--- screenshot: ${shot}`,
    ].join('\n');
  }

  async close() {
    await this.page.close().catch(() => {});
  }
}

// Runs `body(browser)` in a fresh browser; a failure prints the story of every page it opened.
export async function inBrowser(t, options, body) {
  const browser = await Browser.start(options);
  try {
    await body(browser);
  } catch (error) {
    const stories = [];
    for (const [i, page] of browser.pages.entries()) {
      stories.push(`=== page ${i + 1}\n${await page.explain(`${t.name}-${i + 1}`)}`);
    }
    console.error(stories.join('\n'));
    throw error;
  } finally {
    await browser.close();
  }
}
