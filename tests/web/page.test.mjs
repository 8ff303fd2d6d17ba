// The game's page on a phone-sized screen with touch: it loads cleanly and draws, a finger
// earns coins and vibrates, a second finger is ignored, progress survives a reload, and the
// no-internet notice shows when the probe cannot get through.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { firstFrameBudgetMs, openGame, phone, screens, sharedBrowser, sleep, trace, waitForSaves } from './game_page.mjs';
import { bandMean, decodePng, pictureStats } from './png.mjs';
// The middle of the training screen, where a tap punches the target.
const trainingSpot = { x: phone.width / 2, y: phone.height * 0.6 };

// Keeps what the page asks the phone to vibrate in window.vibrations.
const recordVibrations = (p) =>
    p.send('Page.addScriptToEvaluateOnNewDocument', {
        source: 'navigator.vibrate = (ms) => { (window.vibrations = window.vibrations || []).push(ms); return true; };',
    });

// The coin total: the last one saved on this page, else what the page loaded (the profile is
// shared by the tests of this file), else a new player's.
async function coins(page) {
    const stores = await trace(page, 'store');
    const last = stores.filter((l) => l.key === 'Coins').at(-1);
    return last ? last.value : ((await page.evaluate('window.brawnStorage.prefs.Coins?.[1]')) ?? 100);
}

describe('the page', () => {
    const shared = sharedBrowser();

    test('loads with no console error and draws a full first frame within its budget', async () => {
        const page = await openGame(shared.browser, shared.site, { query: '?trace=1' });
        const firstFrame = await page.evaluate('window.brawnFirstFrame');
        assert.ok(firstFrame < firstFrameBudgetMs, `first frame after ${firstFrame} ms`);
        await sleep(500);
        const picture = decodePng(await page.screenshot());
        const stats = pictureStats(picture);
        assert.ok(stats.litShare > 0.95, `only ${Math.round(stats.litShare * 100)}% of the screen is drawn`);
        assert.ok(stats.colours > 50, `only ${stats.colours} colours on screen`);
        // The game is 9:16 inside a taller screen: the bands above and below it carry on the
        // colours of its top and bottom edges.
        const { area } = await screens(page);
        const scale = picture.width / phone.width;
        const top = Math.round(area.y * scale);
        const bottom = Math.round((area.y + area.height) * scale);
        assert.ok(top > 20 && picture.height - bottom > 20, `bands of ${top} and ${picture.height - bottom} pixels`);
        const bands = [
            ['above', bandMean(picture, 0, top - 2), bandMean(picture, top + 2, top + 8)],
            ['below', bandMean(picture, bottom + 2, picture.height), bandMean(picture, bottom - 8, bottom - 2)],
        ];
        for (const [where, band, edge] of bands) {
            const apart = Math.max(...band.map((v, c) => Math.abs(v - edge[c])));
            assert.ok(apart < 16, `the band ${where} is ${band.map(Math.round)}, the edge beside it ${edge.map(Math.round)}`);
        }
        assert.equal(await page.evaluate('document.getElementById("loading").hidden'), true);
        const loads = await trace(page, 'load');
        assert.equal(loads[0]?.area, 'Training');
        assert.deepEqual(page.consoleErrors, []);
        await page.send('Page.close');
    });

    test('a touch on the training area earns coins and vibrates; a second finger is ignored, even as the first lifts', async () => {
        const page = await openGame(shared.browser, shared.site, {
            query: '?trace=1&pixelRatio=1',
            setup: recordVibrations,
        });
        const before = await coins(page);
        for (let i = 0; i < 6; i++) {
            await page.tap(trainingSpot.x, trainingSpot.y);
            await sleep(250);
        }
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'store' && l.key === 'Coins' && l.value > ${before})`, { what: 'coins from the punches' });
        const earned = await coins(page);
        assert.ok(earned > before, `coins ${before} -> ${earned}`);
        const vibrations = await page.evaluate('window.vibrations || []');
        assert.ok(vibrations.includes(2), `vibrations: ${JSON.stringify(vibrations)}`);

        // A first finger held down, a second one tapping beside it: only the first counts.
        await sleep(1500);
        const heldStart = (await trace(page, 'store')).length;
        const first = { ...trainingSpot, id: 1 };
        await page.touch('touchStart', [first]);
        await sleep(100);
        for (let i = 0; i < 4; i++) {
            await page.touch('touchStart', [first, { x: trainingSpot.x + 60, y: trainingSpot.y, id: 2 }]);
            await sleep(120);
            // Moves list the fingers still down: the second one lifts.
            await page.touch('touchMove', [first]);
            await sleep(250);
        }
        await page.touch('touchEnd', []);
        await sleep(800);
        const heldCoins = (await trace(page, 'store')).slice(heldStart).filter((l) => l.key === 'Coins');
        assert.ok(heldCoins.length <= 1, `the second finger punched ${heldCoins.length} times`);

        // The first finger lifting while a second one is still down is still its tap.
        await sleep(1500);
        const liftStart = (await trace(page, 'store')).length;
        const second = { x: trainingSpot.x + 60, y: trainingSpot.y, id: 2 };
        for (let i = 0; i < 3; i++) {
            await page.touch('touchStart', [first]);
            await sleep(100);
            await page.touch('touchStart', [first, second]);
            await sleep(100);
            await page.touch('touchMove', [second]);
            await sleep(100);
            await page.touch('touchEnd', []);
            await sleep(600);
        }
        await sleep(500);
        const liftCoins = (await trace(page, 'store')).slice(liftStart).filter((l) => l.key === 'Coins');
        assert.equal(liftCoins.length, 3, 'a tap for each lift of the first finger');
        assert.deepEqual(page.consoleErrors, []);

        // The coins are still there after a reload, on screen and in the game's own count.
        await waitForSaves(page);
        const saved = await coins(page);
        await page.reload();
        await page.waitFor('window.brawnFirstFrame', { what: 'the first frame after the reload' });
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'text' && l.object === 'CoinText' && l.text === '${saved}')`, { what: `the coin label showing ${saved}` });
        assert.deepEqual(page.consoleErrors, []);
        await page.send('Page.close');
    });

    test('with vibration switched off in the settings, punches earn coins without vibrating', async () => {
        const off = 'wait 0.3;click Settings;click Vibration;click CloseSettings;wait 0.3';
        const page = await openGame(shared.browser, shared.site, {
            query: `?pixelRatio=1&script=${encodeURIComponent(off)}`,
            setup: recordVibrations,
        });
        await page.waitFor('window.brawnScriptDone', { what: 'the switch' });
        assert.ok((await trace(page, 'store')).some((l) => l.key === 'IsVibrateOn' && l.value === 1));
        const before = await coins(page);
        for (let i = 0; i < 6; i++) {
            await page.tap(trainingSpot.x, trainingSpot.y);
            await sleep(250);
        }
        await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'store' && l.key === 'Coins' && l.value > ${before})`, { what: 'coins from the punches' });
        assert.deepEqual(await page.evaluate('window.vibrations || []'), []);
        await page.send('Page.close');
    });

    test('sound starts with the first touch and holds while the tab is hidden', async () => {
        const page = await openGame(shared.browser, shared.site, {
            query: '?pixelRatio=1',
            // Lets the test hide the tab as a phone does when another app comes up.
            setup: (p) =>
                p.send('Page.addScriptToEvaluateOnNewDocument', {
                    source: 'window.hideTab = (hidden) => { Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden }); Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") }); document.dispatchEvent(new Event("visibilitychange")); };',
                }),
        });
        const state = 'AL.currentCtx.audioCtx.state';
        assert.equal(await page.evaluate(state), 'suspended', 'no sound before the player touches');
        await page.tap(trainingSpot.x, trainingSpot.y);
        await page.waitFor(`${state} === 'running'`, { what: 'the sound to start' });
        await page.evaluate('hideTab(true)');
        await page.waitFor(`${state} === 'suspended'`, { what: 'the sound to hold' });
        await page.evaluate('hideTab(false)');
        await page.waitFor(`${state} === 'running'`, { what: 'the sound to come back' });
        assert.deepEqual(page.consoleErrors, []);
        await page.send('Page.close');
    });

    test('the no-internet notice shows while the probe fails, and stays away online', async () => {
        // The screens as the player sees them, a moment after the first probes.
        const shown = async (online) => {
            const query = `?pixelRatio=1&script=${encodeURIComponent('wait 1.5;dump-ui')}`;
            const page = await openGame(shared.browser, shared.site, { query, online });
            const ui = await page.waitFor(`(window.brawnTrace || []).find((l) => l.type === 'ui')`, { what: 'the screens' });
            const probes = await trace(page, 'probe');
            await page.send('Page.close');
            return { probes, names: ui.elements.map((e) => e.name) };
        };
        const online = await shown(true);
        const offline = await shown(false);
        assert.equal(online.probes[0].result, 'ok');
        assert.ok(!online.names.includes('NoInternetTitle'), 'no notice online');
        assert.ok(offline.probes.length >= 3, 'three probes back to back while offline');
        assert.ok(offline.probes.every((p) => p.result !== 'ok'));
        assert.ok(offline.names.includes('NoInternetTitle'), `the notice offline: ${offline.names}`);
    });
});
