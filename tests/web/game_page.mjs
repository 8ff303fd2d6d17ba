// The game's page in a phone-sized headless Chromium, for the browser tests: every request off
// this machine is answered by the test (the probe reaches "the internet" or fails), so no test
// ever leaves the loopback address; the trace and the storage are read from the page.
import { after, before } from 'node:test';
import { Browser, newProfile, removeProfile } from './browser.mjs';
import { serveSite } from './site_server.mjs';

export const phone = { width: 390, height: 844, deviceScaleFactor: 3 };

// How long the first frame may take to appear, from the start of navigation, in milliseconds.
// Measured at about 1 s on the software renderer; the budget leaves room for a slow CI machine.
export const firstFrameBudgetMs = 15000;

export async function openGame(browser, site, { query = '', online = true, setup } = {}) {
    const page = await browser.newPage(async (p) => {
        await p.emulatePhone(phone);
        await p.send('Fetch.enable', { patterns: [{ urlPattern: '*' }] });
        p.online = online;
        browser.on((m) => {
            if (m.sessionId !== p.sessionId || m.method !== 'Fetch.requestPaused') return;
            const { requestId, request } = m.params;
            const local = new URL(request.url).hostname === '127.0.0.1';
            if (local) {
                p.send('Fetch.continueRequest', { requestId }).catch(() => {});
            } else if (p.online) {
                p.send('Fetch.fulfillRequest', { requestId, responseCode: 204, responseHeaders: [] }).catch(() => {});
            } else {
                p.send('Fetch.failRequest', { requestId, errorReason: 'InternetDisconnected' }).catch(() => {});
            }
        });
        if (setup) await setup(p);
    });
    await page.goto(`${site.url}index.html${query}`);
    await page.waitFor('window.brawnFirstFrame || window.brawnFailure', {
        timeout: firstFrameBudgetMs * 2,
        what: 'the first frame',
    });
    const failure = await page.evaluate('window.brawnFailure');
    if (failure) throw new Error(`the page failed: ${failure}`);
    return page;
}

export async function trace(page, type) {
    return page.evaluate(`(window.brawnTrace || []).filter((l) => ${JSON.stringify(type ?? '')} === '' || l.type === ${JSON.stringify(type ?? '')})`);
}

// The stored value of a key, as the page's storage holds it: [type, value] or undefined.
export async function storedPref(page, key) {
    return page.evaluate(`(async () => {
        const db = await new Promise((ok, no) => { const r = indexedDB.open('brawn', 1); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
        return new Promise((ok) => { const r = db.transaction('prefs').objectStore('prefs').get(${JSON.stringify(key)}); r.onsuccess = () => { db.close(); ok(r.result); }; });
    })()`);
}

// Waits until every write the game made has been confirmed by the browser's storage.
export async function waitForSaves(page) {
    await page.waitFor('window.brawnStorage.written > 0 && window.brawnStorage.acknowledged === window.brawnStorage.written && window.brawnStorage.queue.length === 0', { what: 'the saves' });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// One site, profile and browser for all the tests of a file (or of the describe it is called
// in): started before the first, closed after the last. Read its fields inside the tests.
export function sharedBrowser() {
    const shared = {};
    before(async () => {
        shared.site = await serveSite();
        shared.profile = newProfile();
        shared.browser = await Browser.launch(shared.profile);
    });
    after(async () => {
        await shared.browser?.close();
        await shared.site?.close();
        if (shared.profile) removeProfile(shared.profile);
    });
    return shared;
}

// The screens as the game lays them out now (the page needs ?trace=1): `elements`, every
// visible element by name with its rectangle in CSS pixels of the page, its centre and, for a
// button, whether it takes taps; `toPage(x, y)`, a point of the reference frame (from its top
// left) on the page; `area`, the reference frame's rectangle on the page. Found from the game
// itself, so a change of layout cannot mislead a test.
export async function screens(page) {
    const from = await page.evaluate('(window.brawnTrace || []).length');
    await page.evaluate('window.brawnTraceScreens()');
    const line = await page.evaluate(`(window.brawnTrace || []).slice(${from}).find((l) => l.type === 'ui')`);
    if (!line) throw new Error('the page wrote no ui line: is ?trace=1 in its address?');
    const [left, top, width, height] = line.page;
    const sx = width / line.size[0];
    const sy = height / line.size[1];
    const toPage = (x, y) => ({ x: left + x * sx, y: top + y * sy });
    const elements = new Map();
    for (const e of line.elements) {
        if (elements.has(e.name)) continue;
        const [x, y, w, h] = e.rect;
        const rect = { ...toPage(x, y), width: w * sx, height: h * sy };
        elements.set(e.name, { ...e, ...rect, centre: { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 } });
    }
    return { elements, toPage, area: { x: left, y: top, width, height } };
}

// Waits until the control of that name is on screen, takes taps and has stopped moving (the
// screens animate in), then returns it as `screens` does.
export async function control(page, name, { timeout = 30000 } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
        const found = (await screens(page)).elements.get(name);
        const usable = found && found.interactable !== false && found.width > 0 && found.height > 0;
        const still = usable && last && ['x', 'y', 'width', 'height'].every((k) => Math.abs(found[k] - last[k]) < 0.5);
        if (still) return found;
        last = usable ? found : undefined;
        if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for the control ${name}`);
        await sleep(100);
    }
}

// A finger's tap on the middle of a control, once it can take it.
export async function tapControl(page, name, options) {
    const { centre } = await control(page, name, options);
    await page.tap(centre.x, centre.y);
}

export { Browser };
