// sw.js -- keeps the whole game on the device after the first visit, so it starts offline too.
//
// Each build has its version (the digest of its files, stamped in below when the site is written)
// and its own cache holding every file of the build. A new build is downloaded whole, into a cache
// of its own, while the old one keeps running; it takes over only when the page asks for it, which
// the page does when the game starts and before it loads anything (app.js). So a running game only
// ever reads the files of its own build, and a player who comes back finds the new one in place.
// A new build that cannot be downloaded whole is thrown away, and the old one stays.
'use strict';

const VERSION = '@PLUMEWING_BUILD@';
const FILES = @PLUMEWING_FILES@;
const CACHE = 'plumewing-' + VERSION;
const PREFIX = 'plumewing-';

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so a build never mixes in files of the build before it.
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .catch((error) => caches.delete(CACHE).then(() => { throw error; })));
});

self.addEventListener('message', (event) => {
  if (event.data === 'plumewing-take-over') {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((key) => key.startsWith(PREFIX) && key !== CACHE).map((key) => caches.delete(key)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  // The page's own address with any query (?lang=zh) is the page; files are found without theirs.
  const wanted = request.mode === 'navigate' ? new Request(new URL('index.html', self.registration.scope)) : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(wanted, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
