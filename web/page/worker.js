// The hosted game's service worker: it keeps every file of the site at its
// first visit, then serves them from what it keeps, so the game reloads and
// plays without a network. A new build is a new set, kept afresh.
const KEPT = 'pomrin-/*VERSION*/';
const FILES = /*FILES*/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('pomrin-') && name !== KEPT)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// What is kept first (a page's query, such as ?zoom=1, asks for the same
// page), else the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(KEPT)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
