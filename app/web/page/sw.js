// Keeps the page, the module and their data in the browser so the game plays offline once it
// has loaded. Each build caches under its own name; the old one goes when the new one takes
// over. Only the game's own files are answered from the cache: every other request (the
// connectivity probe, analytics) goes to the network as usual.
'use strict';
const build = '@BRAWN_BUILD@';
const cacheName = `brawn-${build}`;
const files = ['./', 'index.html', 'brawn-page.js', 'brawn.js', 'brawn.wasm', 'manifest.webmanifest', 'icon.svg', 'settings.conf'];
const scope = new URL('./', self.location).href;
// The operator may change the settings at any time: the network's copy first, the cached one
// offline.
const fresh = new URL('settings.conf', scope).href;
const cached = new Set(files.map((f) => new URL(f, scope).href));

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith('brawn-') && n !== cacheName).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    url.search = '';
    url.hash = '';
    if (!cached.has(url.href)) return;
    if (url.href === fresh) {
        event.respondWith(
            caches.open(cacheName).then((cache) =>
                fetch(request).then((response) => {
                    if (response.ok) cache.put(url.href, response.clone());
                    return response;
                }, () => cache.match(url.href)),
            ),
        );
        return;
    }
    // The page's address carries its settings (?script=...): any of them is the same page.
    event.respondWith(
        caches.open(cacheName).then((cache) =>
            cache.match(url.href).then((hit) => hit || fetch(request)),
        ),
    );
});
