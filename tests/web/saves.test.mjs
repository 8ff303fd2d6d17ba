// Progress in the browser's storage: a purchase that the storage has confirmed survives the
// browser being killed right after it; a page without storage plays on from memory and says
// that progress cannot be saved.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newProfile, removeProfile } from './browser.mjs';
import { Browser, openGame, trace, waitForSaves } from './game_page.mjs';
import { serveSite } from './site_server.mjs';

test('a purchase is kept when the browser is killed right after it', async () => {
    const site = await serveSite();
    const profile = newProfile();
    try {
        // A fresh player has 100 coins, the price of the first Power upgrade.
        let browser = await Browser.launch(profile);
        let page = await openGame(browser, site, { query: `?pixelRatio=1&script=${encodeURIComponent('wait 0.5;click PowerUpgrade;wait 0.2')}` });
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'store' && l.key === 'upgradePowerCoin')`, { what: 'the purchase' });
        await waitForSaves(page);
        const bought = Object.fromEntries((await trace(page, 'store')).map((l) => [l.key, l.value]));
        assert.ok(bought.upgradePowerCoin > 100 && bought.Coins === 0, JSON.stringify(bought));
        await browser.kill();

        browser = await Browser.launch(profile);
        page = await openGame(browser, site, { query: '?trace=1&pixelRatio=1' });
        const stored = await page.evaluate('window.brawnStorage.prefs');
        for (const key of ['Coins', 'upgradePowerCoin', 'maxPower']) {
            assert.deepEqual(stored[key]?.[1], bought[key], `${key} after the kill`);
        }
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'text' && l.object === 'CoinText' && l.text === '0')`, { what: 'the coin label showing 0' });
        assert.deepEqual(page.consoleErrors, []);
        await browser.close();
    } finally {
        await site.close();
        removeProfile(profile);
    }
});

test('without storage the game plays from memory and shows that progress cannot be saved', async () => {
    const site = await serveSite();
    const profile = newProfile();
    const browser = await Browser.launch(profile);
    try {
        const page = await openGame(browser, site, {
            // The notice's close button can be pressed only while the notice shows.
            query: `?pixelRatio=1&script=${encodeURIComponent('wait 0.5;click PowerUpgrade;click StorageNoticeClose;wait 0.2')}`,
            // As in a private window that keeps nothing.
            setup: (p) =>
                p.send('Page.addScriptToEvaluateOnNewDocument', {
                    source: 'Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("The user denied permission to access the database.", "SecurityError"); } });',
                }),
        });
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'store-failed' && l.key === 'upgradePowerCoin')`, { what: 'the purchase, not saved' });
        await page.waitFor('window.brawnScriptDone', { what: 'the end of the script' });
        assert.ok(!page.consoleLines.some((l) => l.includes('StorageNoticeClose')), `the notice did not show: ${page.consoleLines}`);
        assert.match(await page.evaluate('window.brawnStorage.trouble()'), /not saved/);
        assert.equal(await page.evaluate('!!window.brawnFailure'), false);
    } finally {
        await browser.close();
        await site.close();
        removeProfile(profile);
    }
});
