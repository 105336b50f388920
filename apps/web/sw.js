// The game's service worker: every file of one build in a cache named for that build,
// served cache-first, so the game starts without a network. A new build installs beside
// the running one and takes over when no page of the old build is open, or when a page
// starts (before it fetched any game file): a running game never mixes its script with
// another build's data. Older builds' caches go when the new one takes over.
'use strict';
const Build = '@BUILD@';
const Files = @FILES@;
const CacheName = 'zindlecrawl-' + Build;
const Prefix = 'zindlecrawl-';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) =>
    // Asked again of the server, which answers "not modified" for what the page has just fetched.
    cache.addAll(Files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// A starting page of the old build asks a waiting new build to take over (see index.html).
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(Prefix) && n !== CacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CacheName).then(async (cache) => {
    // Every address of the page (with or without options after "?") is the one page.
    const cached = request.mode === 'navigate' ? await cache.match('index.html') : await cache.match(request);
    return cached || fetch(request);
  }));
});
