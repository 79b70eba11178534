// The page's save as IndexedDB holds it: the browser's file system keeps each file of the save
// folder as one record (its path as key, { timestamp, mode, contents }) in the store "FILE_DATA" of
// a database named after the folder. The tests read and write those records from a blank page of
// the same origin, while no game runs, as a damaged disk or another build would leave them.
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { kSaveName, site } from './game.mjs';

const run = promisify(execFile);
export { kSaveName };

// A blank tab on the game's origin (answered here, never by the server).
export async function originTab(browser) {
  const tab = await browser.newPage();
  const { url } = await site();
  const blank = `${url}__blank.html`;
  await tab.page.setRequestInterception(true);
  tab.page.on('request', (request) => {
    if (request.url() === blank) {
      request.respond({ status: 200, contentType: 'text/html', body: '<!doctype html><title>blank</title>' });
    } else {
      request.continue();
    }
  });
  await tab.page.goto(blank);
  return tab;
}

// Every file record of every database of the origin: [{ db, key, size, text }] (text: the first
// bytes as text).
export async function saveRecords(tab) {
  return tab.page.evaluate(async () => {
    const open = (name) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(name);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    const out = [];
    for (const { name } of await indexedDB.databases()) {
      const db = await open(name);
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        continue;
      }
      const records = await new Promise((resolve, reject) => {
        const found = [];
        const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return resolve(found);
          const contents = at.value.contents;
          found.push({
            db: name,
            key: String(at.key),
            size: contents ? contents.length : -1,
            text: contents ? new TextDecoder().decode(contents.subarray(0, 200)) : '',
          });
          at.continue();
        };
        cursor.onerror = () => reject(cursor.error);
      });
      db.close();
      out.push(...records);
    }
    return out;
  });
}

// Puts `bytes` into the record of the file whose path ends in `name` (it must exist).
export async function writeSaveRecord(tab, name, bytes) {
  const done = await tab.page.evaluate(
    async (name, bytes) => {
      const open = (db) =>
        new Promise((resolve, reject) => {
          const request = indexedDB.open(db);
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
      for (const { name: dbName } of await indexedDB.databases()) {
        const db = await open(dbName);
        if (!db.objectStoreNames.contains('FILE_DATA')) {
          db.close();
          continue;
        }
        const written = await new Promise((resolve, reject) => {
          const transaction = db.transaction('FILE_DATA', 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          let key = null;
          const cursor = store.openCursor();
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) {
              if (key === null) resolve(false);
              return;
            }
            if (String(at.key).endsWith(`/${name}`)) {
              key = at.key;
              at.update({ ...at.value, timestamp: new Date(), contents: new Uint8Array(bytes) });
            }
            at.continue();
          };
          transaction.oncomplete = () => resolve(key !== null);
          transaction.onerror = () => reject(transaction.error);
        });
        db.close();
        if (written) return true;
      }
      return false;
    },
    name,
    Array.from(bytes),
  );
  if (!done) {
    throw new Error(`no record of ${name} in the page's IndexedDB`);
  }
}

// Waits until the page's IndexedDB holds a save (after the game has saved once).
export async function waitForSaveRecord(tab, what = kSaveName, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const records = await saveRecords(tab);
    if (records.some((r) => r.key.endsWith(`/${what}`) && r.size > 0)) return records;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no ${what} reached IndexedDB; it holds ${JSON.stringify(await saveRecords(tab))}`);
}

// The bytes of a save of a player far along: `gold` gold at `level`, written by the game's own code
// (tests/browser/tools/VeteranSave.cpp).
export async function veteranSave(gold, level) {
  const tool = process.env.PLUMEWING_VETERAN_SAVE;
  if (!tool) {
    throw new Error('PLUMEWING_VETERAN_SAVE names no save writer');
  }
  const folder = mkdtempSync(join(tmpdir(), 'plumewing-veteran-'));
  try {
    await run(tool, [folder, String(gold), String(level)]);
    return readFileSync(join(folder, kSaveName));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
