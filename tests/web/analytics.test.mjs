// Analytics in the page: events wait in the browser's storage while the collector refuses them
// or the page is closed, and are delivered once, each with its own id, when it accepts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newProfile, removeProfile } from './browser.mjs';
import { Browser, openGame, trace } from './game_page.mjs';
import { serveSite, testSettings } from './site_server.mjs';

const queuedInStorage = `(async () => {
    const db = await new Promise((ok, no) => { const r = indexedDB.open('brawn', 1); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
    return new Promise((ok) => { const r = db.transaction('analytics').objectStore('analytics').getAll(); r.onsuccess = () => { db.close(); ok(r.result); }; });
})()`;

test('events are kept in storage until the collector accepts them, then sent once', async () => {
    const profile = newProfile();
    const site = await serveSite();
    // The collector is the site itself, so it needs no permission from another origin.
    site.settings = `${testSettings}analytics_allow_http = true\nanalytics_endpoint = ${site.url}collect\n`;
    const browser = await Browser.launch(profile);
    try {
        site.collectStatus = 503;
        let page = await openGame(browser, site, { query: '?trace=1&pixelRatio=1' });
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'analytics')`, { what: 'the level-start event' });
        const sent = (await trace(page, 'analytics')).length;
        await page.waitFor(`${queuedInStorage}.then((e) => e.length === ${sent})`, { what: 'the events in storage' });
        assert.ok(site.collected.length >= 1, 'the first upload was tried');
        const refusedIds = site.collected[0].body.events.map((e) => e.id);
        await page.send('Page.close');

        // Opened again with the collector accepting: the waiting events arrive.
        site.collectStatus = 200;
        page = await openGame(browser, site, { query: '?trace=1&pixelRatio=1' });
        await page.waitFor(`${queuedInStorage}.then((e) => e.length === 0)`, { what: 'the queue to empty', timeout: 20000 });
        const accepted = site.collected.filter((c) => c.status === 200).flatMap((c) => c.body.events);
        const ids = accepted.map((e) => e.id);
        for (const id of refusedIds) assert.ok(ids.includes(id), `event ${id} was not delivered`);
        assert.equal(new Set(ids).size, ids.length, 'no event was accepted twice');
        assert.ok(accepted.every((e) => /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(e.id) && e.label === 'Level_1' && e.status === 'Start'));
        assert.deepEqual(page.consoleErrors.filter((e) => !e.includes('503')), []);
    } finally {
        await browser.close();
        await site.close();
        removeProfile(profile);
    }
});
