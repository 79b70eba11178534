// Two pictures compared channel by channel, and the desktop program's offscreen picture of a given
// seed and game time to compare the browser's with.
import { PNG } from 'pngjs';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export function readPng(buffer) {
  return PNG.sync.read(buffer);
}

export function writePng(file, picture) {
  writeFileSync(file, PNG.sync.write(picture));
}

// How far `actual` is from `expected`: the share of pixels whose largest channel difference is above
// `tolerance`, the largest difference seen and where the differing pixels lie. Both pictures must be
// of one size. Alpha is left out: the canvas is opaque on the page whatever its buffer holds.
export function compare(expected, actual, tolerance) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    throw new Error(
      `the pictures differ in size: ${expected.width}x${expected.height} and ${actual.width}x${actual.height}`,
    );
  }
  const { width, height } = expected;
  const diff = new PNG({ width, height });
  let over = 0;
  let largest = 0;
  let box = null;
  for (let i = 0; i < width * height; ++i) {
    const o = i * 4;
    let d = 0;
    for (let c = 0; c < 3; ++c) {
      d = Math.max(d, Math.abs(expected.data[o + c] - actual.data[o + c]));
    }
    largest = Math.max(largest, d);
    const grey = expected.data[o] * 0.3 + expected.data[o + 1] * 0.59 + expected.data[o + 2] * 0.11;
    if (d > tolerance) {
      ++over;
      const x = i % width;
      const y = Math.floor(i / width);
      box = box
        ? { x0: Math.min(box.x0, x), y0: Math.min(box.y0, y), x1: Math.max(box.x1, x), y1: Math.max(box.y1, y) }
        : { x0: x, y0: y, x1: x, y1: y };
      diff.data.set([255, 0, 255, 255], o);
    } else {
      const g = Math.round(grey * 0.35);
      diff.data.set([g, g, g, 255], o);
    }
  }
  return { share: over / (width * height), pixels: over, largest, box, diff };
}

// The desktop program's `--screenshot` of the same start: the seed, the language, the scene, the
// taps and the window size given, after `seconds` of game time, in a save folder of its own.
export async function desktopPicture({ seed, lang, scene, seconds, taps = [], size }) {
  const program = process.env.PLUMEWING_PROGRAM;
  if (!program) {
    throw new Error('PLUMEWING_PROGRAM names no desktop program to compare with');
  }
  const folder = mkdtempSync(join(tmpdir(), 'plumewing-desktop-'));
  try {
    const file = join(folder, 'picture.png');
    const args = ['--data-dir', join(folder, 'save'), '--seed', String(seed), '--lang', lang];
    if (scene) args.push('--scene', String(scene));
    if (size) args.push('--windowed', `${size.width}x${size.height}`);
    for (const tap of taps) args.push('--tap', tap);
    args.push('--screenshot', file, '--after', String(seconds));
    await run(program, args, {
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
      timeout: 120_000,
    });
    return readPng(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
