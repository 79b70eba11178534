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

// How far `actual` is from `expected`: the share of pixels that differ by more than `tolerance` in
// some channel from every pixel within `reach` pixels of the same place in the other picture, the
// largest such difference and the box of those pixels. `reach` 1 forgives what two renderers may
// both rightly do to an edge (half a pixel of placement, another rasteriser's glyph rim); anything
// drawn wrong over an area stays. Both pictures must be of one size. Alpha is left out: the canvas
// is opaque on the page whatever its buffer holds.
export function compare(expected, actual, tolerance, reach = 1) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    throw new Error(
      `the pictures differ in size: ${expected.width}x${expected.height} and ${actual.width}x${actual.height}`,
    );
  }
  const { width, height } = expected;
  const diff = new PNG({ width, height });
  const e = expected.data;
  const a = actual.data;
  let over = 0;
  let largest = 0;
  let box = null;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      let nearest = 255;
      for (let dy = -reach; dy <= reach && nearest > tolerance; ++dy) {
        const yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        for (let dx = -reach; dx <= reach && nearest > tolerance; ++dx) {
          const xx = x + dx;
          if (xx < 0 || xx >= width) continue;
          const p = (yy * width + xx) * 4;
          const d = Math.max(Math.abs(e[o] - a[p]), Math.abs(e[o + 1] - a[p + 1]), Math.abs(e[o + 2] - a[p + 2]));
          nearest = Math.min(nearest, d);
        }
      }
      if (nearest > tolerance) {
        ++over;
        largest = Math.max(largest, nearest);
        box = box
          ? { x0: Math.min(box.x0, x), y0: Math.min(box.y0, y), x1: Math.max(box.x1, x), y1: Math.max(box.y1, y) }
          : { x0: x, y0: y, x1: x, y1: y };
        diff.data.set([255, 0, 255, 255], o);
      } else {
        const g = Math.round((e[o] * 0.3 + e[o + 1] * 0.59 + e[o + 2] * 0.11) * 0.35);
        diff.data.set([g, g, g, 255], o);
      }
    }
  }
  // Differing pixels whose eight neighbours all differ too: what is left of an area drawn wrong once
  // its rim is taken away, and nothing of a misplaced edge or a glyph's rim.
  let solid = 0;
  const differs = (x, y) => diff.data[(y * width + x) * 4 + 1] === 0 && diff.data[(y * width + x) * 4] === 255;
  for (let y = 1; y < height - 1; ++y) {
    for (let x = 1; x < width - 1; ++x) {
      let all = true;
      for (let dy = -1; dy <= 1 && all; ++dy) {
        for (let dx = -1; dx <= 1 && all; ++dx) all = differs(x + dx, y + dy);
      }
      if (all) ++solid;
    }
  }
  return { share: over / (width * height), pixels: over, solid, largest, box, diff };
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
