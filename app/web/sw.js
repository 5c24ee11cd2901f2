'use strict';
// The offline copy of one build: all of its files in one cache named by the build's version.
// A new build's worker fetches every file of its own before it takes over, and then drops the
// old copy, so a page never gets files of two builds. Its fetches revalidate: what the page has
// just loaded comes from the browser's cache, anything newer from the server.
const VERSION = '@FF_VERSION@';
const FILES = @FF_FILES@;
const CACHE = `frostfinger-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('frostfinger-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    // The page's query is its command line: one cached page answers for all of them.
    const hit = await cache.match(request, { ignoreSearch: true }) ||
                (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return hit || fetch(request);
  }));
});
