// The page's service worker: keeps the page and everything it fetches for use offline. Installed on
// the first visit, it stores every file of the page; from then on the files come from the store.
// A new build brings a new list, so the browser installs the worker anew and its store replaces the
// old one. The store is named after the page's folder: pages in other folders keep theirs.
const files = [@FILES@];
const prefix = "zav-korvath " + registration.scope + " ";
const store = prefix + "@VERSION@";

self.addEventListener("install", event => {
  event.waitUntil(caches.open(store).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith(prefix) && name !== store).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  event.respondWith(caches.open(store).then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(kept => kept || fetch(event.request)));
});
