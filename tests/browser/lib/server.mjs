// A static server of the browser build on 127.0.0.1, on a port the system picks, as a plain web host
// would serve it: the right types (WebAssembly streams only as application/wasm), no caching, and
// nothing outside the build folder.
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
};

export function contentType(path) {
  return kTypes[extname(path).toLowerCase()] ?? 'application/octet-stream';
}

// Serves `root`; resolves to { url, close(), requests } once it listens. `requests` lists every
// answered request as "STATUS METHOD PATH", so a failure can show what the page asked for.
export async function serveFolder(root) {
  const requests = [];
  const base = normalize(root + sep);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      path = null;
    }
    const answer = (status, headers = {}) => {
      requests.push(`${status} ${request.method} ${request.url}`);
      response.writeHead(status, { 'Cache-Control': 'no-store', ...headers });
    };
    if (path === null || (request.method !== 'GET' && request.method !== 'HEAD')) {
      answer(400);
      response.end();
      return;
    }
    if (path.endsWith('/')) {
      path += 'index.html';
    }
    const file = normalize(join(base, path));
    if (!file.startsWith(base)) {
      answer(403);
      response.end();
      return;
    }
    let info;
    try {
      info = await stat(file);
    } catch {
      info = null;
    }
    if (!info || !info.isFile()) {
      answer(404);
      response.end();
      return;
    }
    answer(200, { 'Content-Type': contentType(file), 'Content-Length': info.size });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}
