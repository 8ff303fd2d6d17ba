// Starts the game in the page: reads its settings, opens the player's storage, shows the
// module's download on the loading bar, and hands the game the canvas.
'use strict';
(() => {
    const loading = document.getElementById('loading');
    const fill = document.getElementById('loading-fill');
    const loadingText = document.getElementById('loading-text');

    function progress(fraction, text) {
        if (fraction === null) {
            fill.classList.add('unknown');
        } else {
            fill.classList.remove('unknown');
            fill.style.width = `${Math.round(fraction * 100)}%`;
            loading.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
        }
        if (text) loadingText.textContent = text;
    }

    function fail(message) {
        loading.hidden = true;
        document.getElementById('failure-text').textContent = message;
        document.getElementById('failure').hidden = false;
        window.brawnFailure = message;
    }

    // The address's settings, as plain strings: the game reads and checks them itself. A script
    // is only ever parsed as the runner's script lines, never run as code.
    function addressSettings() {
        const settings = {};
        const query = new URLSearchParams(location.search);
        for (const key of ['script', 'seed', 'autoplay', 'trace', 'pixelRatio']) {
            if (query.has(key)) settings[key] = query.get(key);
        }
        return settings;
    }

    // The site's settings file beside the page (the same lines as settings.conf in a desktop
    // player's data directory), if the site has one.
    async function fileSettings() {
        try {
            const response = await fetch('settings.conf', { cache: 'no-store' });
            return response.ok ? { settingsFile: await response.text() } : {};
        } catch {
            return {};
        }
    }

    // The player's progress and the analytics queue, in IndexedDB. Each write is acknowledged
    // when its transaction completes: only then is it safe from a browser that is killed.
    // (localStorage writes reach the disk some time later, so a kill right after one loses it.)
    const storage = {
        prefs: {},
        events: [],
        available: false,
        failure: '',
        written: 0,
        acknowledged: 0,
        database: null,
        queue: [],
        inFlight: [],
        flushing: false,
        // For the game: the progress writes confirmed or refused since it last asked.
        reports: { saved: [], failed: [] },

        trouble() {
            if (!this.available) return this.failure || 'this browser keeps no storage for the page';
            return this.failure;
        },

        async open() {
            try {
                this.database = await new Promise((resolve, reject) => {
                    const request = indexedDB.open('brawn', 1);
                    request.onupgradeneeded = () => {
                        const db = request.result;
                        if (!db.objectStoreNames.contains('prefs')) db.createObjectStore('prefs');
                        if (!db.objectStoreNames.contains('analytics')) {
                            db.createObjectStore('analytics', { keyPath: 'id' });
                        }
                    };
                    request.onsuccess = () => resolve(request.result);
                    request.onerror = () => reject(request.error);
                    request.onblocked = () => reject(new Error('the storage is held by another tab'));
                });
                const tx = this.database.transaction(['prefs', 'analytics'], 'readonly');
                const all = (store, method) =>
                    new Promise((resolve, reject) => {
                        const request = tx.objectStore(store)[method]();
                        request.onsuccess = () => resolve(request.result);
                        request.onerror = () => reject(request.error);
                    });
                const [keys, values, events] = await Promise.all([
                    all('prefs', 'getAllKeys'),
                    all('prefs', 'getAll'),
                    all('analytics', 'getAll'),
                ]);
                keys.forEach((key, i) => {
                    if (typeof key === 'string') this.prefs[key] = values[i];
                });
                this.events = events;
                this.available = true;
            } catch (error) {
                this.available = false;
                this.failure = `progress is not saved: ${error && error.message ? error.message : error}`;
            }
        },

        takeReports() {
            const reports = this.reports;
            this.reports = { saved: [], failed: [] };
            return reports;
        },
        pendingKeys() {
            return this.inFlight.concat(this.queue).filter((c) => c.store === 'prefs').map((c) => c.key);
        },

        putPref(key, type, value) {
            this.write({ store: 'prefs', op: 'put', key, value: [type, value] });
        },
        putEvent(event) {
            this.write({ store: 'analytics', op: 'put', value: event });
        },
        removeEventsThrough(id) {
            this.write({ store: 'analytics', op: 'delete', key: IDBKeyRange.upperBound(id) });
        },

        write(change) {
            this.written += 1;
            if (!this.available) {
                this.refused([change], this.trouble());
                return;
            }
            this.queue.push(change);
            if (!this.flushing) {
                this.flushing = true;
                // Everything the game writes in one frame goes in one transaction.
                queueMicrotask(() => this.flush());
            }
        },

        flush() {
            const batch = this.queue;
            this.queue = [];
            this.inFlight = batch;
            let tx;
            try {
                tx = this.database.transaction(['prefs', 'analytics'], 'readwrite');
                for (const c of batch) {
                    const store = tx.objectStore(c.store);
                    if (c.op === 'delete') store.delete(c.key);
                    else if (c.store === 'prefs') store.put(c.value, c.key);
                    else store.put(c.value);
                }
            } catch (error) {
                this.failed(batch, error);
                return;
            }
            tx.oncomplete = () => {
                this.acknowledged += batch.length;
                this.failure = '';
                this.inFlight = [];
                for (const c of batch) {
                    if (c.store === 'prefs') this.reports.saved.push([c.key, c.value[0], c.value[1]]);
                }
                this.next();
            };
            tx.onabort = () => this.failed(batch, tx.error);
        },

        // The writes are tried again with the next ones; meanwhile the game says progress is
        // not being saved.
        failed(batch, error) {
            const name = error && error.name === 'QuotaExceededError' ? 'the storage is full' : String(error && error.message ? error.message : error);
            this.failure = `progress is not saved: ${name}`;
            this.refused(batch, this.failure);
            this.inFlight = [];
            this.queue = batch.concat(this.queue);
            this.flushing = false;
        },

        // Each refused write is reported once, however often it is tried again.
        refused(batch, reason) {
            for (const c of batch) {
                if (c.store !== 'prefs' || c.reported) continue;
                c.reported = true;
                this.reports.failed.push([c.key, c.value[0], c.value[1], reason]);
            }
        },

        next() {
            if (this.queue.length > 0) queueMicrotask(() => this.flush());
            else this.flushing = false;
        },
    };

    // Fetches the module with its progress on the bar, then compiles it.
    function instantiateWasm(imports, receive) {
        (async () => {
            const response = await fetch('brawn.wasm');
            if (!response.ok) throw new Error(`the game could not be downloaded (HTTP ${response.status})`);
            const total = Number(response.headers.get('Content-Length')) || 0;
            let bytes;
            if (response.body && total > 0) {
                const reader = response.body.getReader();
                const chunks = [];
                let received = 0;
                for (;;) {
                    const { done, value } = await reader.read();
                    if (done) break;
                    chunks.push(value);
                    received += value.length;
                    progress(Math.min(received / total, 1) * 0.9);
                }
                bytes = new Uint8Array(received);
                let at = 0;
                for (const c of chunks) {
                    bytes.set(c, at);
                    at += c.length;
                }
            } else {
                progress(null);
                bytes = new Uint8Array(await response.arrayBuffer());
            }
            progress(0.95, 'Starting…');
            const { instance, module } = await WebAssembly.instantiate(bytes, imports);
            receive(instance, module);
        })().catch((error) => fail(`${error.message || error}. Check the connection and reload.`));
        return {};
    }

    async function start() {
        progress(0, 'Loading…');
        const [, settings] = await Promise.all([storage.open(), fileSettings()]);
        window.brawnStorage = storage;
        window.brawnTrace = [];
        // With ?trace=1: adds a `ui` line of the screens as they are now to the trace.
        window.brawnTraceScreens = () => window.Module._brawn_trace_screens?.();
        window.Module = {
            canvas: document.getElementById('canvas'),
            brawnStorage: storage,
            brawnSettings: Object.assign(settings, addressSettings()),
            instantiateWasm,
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            brawnFirstFrame: () => {
                window.brawnFirstFrame = performance.now();
                loading.hidden = true;
            },
            brawnFailed: (message) => fail(message),
            onAbort: (what) => fail(`The game stopped: ${what}`),
        };
        const script = document.createElement('script');
        script.src = 'brawn.js';
        script.onerror = () => fail('The game could not be downloaded. Check the connection and reload.');
        document.body.appendChild(script);
    }

    if ('serviceWorker' in navigator && window.isSecureContext) {
        navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`brawn: no offline copy (${error})`));
    }
    // No long-press menu or double-tap zoom while playing.
    document.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('gesturestart', (e) => e.preventDefault());
    start();
})();
