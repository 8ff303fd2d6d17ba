// The whole loop on a phone with a finger and nothing else: punches in training, the tattoo
// shop (the star traced on the screen, applied, shown off), and a fight won by tapping.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newProfile, removeProfile } from './browser.mjs';
import { Browser, openGame, phone, trace } from './game_page.mjs';
import { serveSite } from './site_server.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The 1080x1920 reference layout as it lands on the phone's screen: the largest 9:16 area,
// centred. `x` from the left and `y` from the bottom of the layout, in its pixels.
const scale = phone.width / 1080;
const top = (phone.height - Math.round(phone.width * (16 / 9))) / 2;
const onScreen = (x, yFromBottom) => ({ x: x * scale, y: top + (1920 - yFromBottom) * scale });
const buttons = {
    tattoo: onScreen(540 - 240, 170),
    fight: onScreen(540 + 240, 170),
    apply: onScreen(540, 260),
};
const middle = onScreen(540, 960);

const has = (page, condition, what, timeout = 30000) =>
    page.waitFor(`(window.brawnTrace || []).find((l) => ${condition})`, { what, timeout });

// A five-pointed star in one stroke, as the tattoo's guide shows it, traced at a finger's pace.
async function traceStar(page) {
    const centre = onScreen(540, 1020);
    const radius = 300 * scale;
    const corners = [];
    for (let i = 0; i <= 5; i++) {
        const a = Math.PI * (0.5 + 0.8 * i);
        corners.push({ x: centre.x + Math.cos(a) * radius, y: centre.y - Math.sin(a) * radius });
    }
    await page.touch('touchStart', [corners[0]]);
    for (let i = 1; i < corners.length; i++) {
        for (let step = 1; step <= 8; step++) {
            const f = step / 8;
            const at = {
                x: corners[i - 1].x + (corners[i].x - corners[i - 1].x) * f,
                y: corners[i - 1].y + (corners[i].y - corners[i - 1].y) * f,
            };
            await page.touch('touchMove', [at]);
            await sleep(16);
        }
    }
    await page.touch('touchEnd', []);
}

test('training, a tattoo and a fight, played by touch alone', async () => {
    const site = await serveSite();
    const profile = newProfile();
    const browser = await Browser.launch(profile);
    try {
        const page = await openGame(browser, site, { query: '?trace=1&pixelRatio=1' });

        for (let i = 0; i < 6; i++) {
            await page.tap(middle.x, middle.y);
            await sleep(250);
        }
        await has(page, `l.type === 'store' && l.key === 'Coins' && l.value > 100`, 'coins from training');

        await page.tap(buttons.tattoo.x, buttons.tattoo.y);
        await has(page, `l.type === 'store' && l.key === 'tattoIndex'`, 'the tattoo drawing screen');
        await sleep(500);
        await traceStar(page);
        const result = await has(page, `l.type === 'text' && l.object === 'TattooResult'`, 'the drawing judged');
        assert.match(result.text, /Matched/);
        assert.ok(Number(/(\d+)%/.exec(result.text)[1]) >= 90, result.text);
        await sleep(500);
        await page.tap(buttons.apply.x, buttons.apply.y);
        const shown = await has(page, `l.type === 'load' && l.area !== 'Training'`, 'the tattoo area', 40000);
        await has(page, `l.type === 'load' && l.area === 'Training' && l.frame > ${shown.frame}`, 'training again', 40000);
        await sleep(1000);

        await page.tap(buttons.fight.x, buttons.fight.y);
        const level = await has(page, `l.type === 'load' && /^LEVEL_/.test(l.area)`, 'the fight level', 40000);
        await has(page, `l.type === 'state' && l.state === 'Play' && l.frame > ${level.frame}`, 'the countdown');
        let end;
        for (let burst = 0; burst < 40 && !end; burst++) {
            for (let i = 0; i < 12; i++) {
                await page.tap(middle.x, middle.y, 25);
                await sleep(55);
            }
            await sleep(700);
            end = await page.evaluate(`(window.brawnTrace || []).find((l) => l.type === 'state' && (l.state === 'Win' || l.state === 'Loss'))`);
        }
        assert.equal(end?.state, 'Win');
        assert.deepEqual(page.consoleErrors, []);
    } finally {
        await browser.close();
        await site.close();
        removeProfile(profile);
    }
});
