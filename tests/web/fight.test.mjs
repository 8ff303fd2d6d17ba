// A runner script in the page's address plays a fight at 60 frames a second and wins it, as
// the same script does in the headless runner.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, sharedBrowser, trace } from './game_page.mjs';

const fight = ['click Fight', 'wait 3.5', ...Array(12).fill('tap 12 every 0.08;wait 0.8'), 'wait 4'];

const shared = sharedBrowser();

test('a scripted fight is won and pays its coins', async () => {
    const script = encodeURIComponent(fight.join(';'));
    const page = await openGame(shared.browser, shared.site, { query: `?pixelRatio=1&script=${script}` });
    const result = await page.waitFor(
        `(window.brawnTrace || []).find((l) => l.type === 'state' && (l.state === 'Win' || l.state === 'Loss'))`,
        { timeout: 120000, what: 'the end of the fight' },
    );
    assert.equal(result.state, 'Win');
    const loads = (await trace(page, 'load')).map((l) => l.area);
    assert.deepEqual(loads.slice(0, 2), ['Training', 'LEVEL_01']);
    await page.waitFor(`(window.brawnTrace || []).some((l) => l.type === 'analytics' && l.status === 'Complete')`, { what: 'the level-complete event' });
    const analytics = (await trace(page, 'analytics')).map((l) => `${l.status} ${l.label}`);
    assert.deepEqual(analytics.filter((a) => a.endsWith('Level_1')).slice(-2), ['Start Level_1', 'Complete Level_1']);
    assert.deepEqual(page.consoleErrors, []);
});

test('a script that cannot be read is reported, and the game plays on', async () => {
    const page = await openGame(shared.browser, shared.site, { query: `?script=${encodeURIComponent('wait 1;fly away')}` });
    assert.ok(page.consoleErrors.some((e) => e.includes('script line 2')), JSON.stringify(page.consoleErrors));
    assert.equal(await page.evaluate('!!window.brawnFailure'), false);
});
