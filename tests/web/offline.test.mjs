// Once loaded, the page plays with no server at all: the service worker answers for the page,
// the module and the settings from the browser's cache.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newProfile, removeProfile } from './browser.mjs';
import { Browser, openGame, trace } from './game_page.mjs';
import { serveSite } from './site_server.mjs';

test('the page plays offline once it has loaded', async () => {
    const site = await serveSite();
    const profile = newProfile();
    const browser = await Browser.launch(profile);
    try {
        const page = await openGame(browser, site, { query: '?trace=1&pixelRatio=1' });
        await page.waitFor('navigator.serviceWorker.ready.then((r) => !!r.active && !!navigator.serviceWorker.controller)', { what: 'the offline copy' });
        const files = await page.evaluate('caches.keys().then((k) => caches.open(k[0])).then((c) => c.keys()).then((r) => r.map((q) => new URL(q.url).pathname))');
        for (const f of ['/brawn.wasm', '/brawn.js', '/index.html']) assert.ok(files.includes(f), `${f} is cached: ${files}`);
        await site.close();

        await page.reload();
        await page.waitFor('window.brawnFirstFrame || window.brawnFailure', { what: 'the first frame offline' });
        assert.equal(await page.evaluate('window.brawnFailure'), undefined);
        assert.equal((await trace(page, 'load'))[0]?.area, 'Training');
        assert.deepEqual(page.consoleErrors, []);
    } finally {
        await browser.close();
        removeProfile(profile);
    }
});
