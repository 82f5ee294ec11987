// The page's own files, kept at install and served from the cache first, so
// that the page opens without the network once it has been visited. A new
// version (another list of files) replaces the old cache when it activates.
// VERSION and FILES are written in front of this text at build time.
/* global VERSION, FILES */
const CACHE = `volterna-${VERSION}`;
const INDEX = new URL('index.html', self.registration.scope).href;
const SCOPE = self.registration.scope;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      // Past the browser's HTTP cache, so that a new version is never
      // stored with an older file.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(keys.filter((key) => key.startsWith('volterna-') && key !== CACHE).map((key) => caches.delete(key))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(SCOPE)) return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  // The page itself, asked for by its folder or by name.
  const key = request.mode === 'navigate' && (url.href === SCOPE || url.href === INDEX) ? INDEX : url.href;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(key).then((hit) => hit ?? fetch(request))),
  );
});
