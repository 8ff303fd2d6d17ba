// The game's page in a phone-sized headless Chromium, for the browser tests: every request off
// this machine is answered by the test (the probe reaches "the internet" or fails), so no test
// ever leaves the loopback address; the trace and the storage are read from the page.
import { Browser } from './browser.mjs';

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

export { Browser };
