// The whole loop on a phone with a finger and nothing else: punches in training, the tattoo
// shop (the star traced on the screen, applied, shown off), and a fight won by tapping.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newProfile, removeProfile } from './browser.mjs';
import { Browser, control, openGame, screens, sleep, tapControl } from './game_page.mjs';
import { serveSite } from './site_server.mjs';

const has = (page, condition, what, timeout = 30000) =>
    page.waitFor(`(window.brawnTrace || []).find((l) => ${condition})`, { what, timeout });

// A five-pointed star in one stroke over the tattoo's guide, traced at a finger's pace.
async function traceStar(page) {
    const guide = await control(page, 'TattooOutline');
    const centre = guide.centre;
    const radius = guide.width * 0.45;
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
        // Punches land anywhere on the training screen but its buttons: its middle.
        const middle = (await screens(page)).toPage(540, 960);
        for (let i = 0; i < 6; i++) {
            await page.tap(middle.x, middle.y);
            await sleep(250);
        }
        await has(page, `l.type === 'store' && l.key === 'Coins' && l.value > 100`, 'coins from training');

        await tapControl(page, 'Tattoo');
        await has(page, `l.type === 'store' && l.key === 'tattoIndex'`, 'the tattoo drawing screen');
        await sleep(500);
        await traceStar(page);
        const result = await has(page, `l.type === 'text' && l.object === 'TattooResult'`, 'the drawing judged');
        assert.match(result.text, /Matched/);
        assert.ok(Number(/(\d+)%/.exec(result.text)[1]) >= 90, result.text);
        await tapControl(page, 'TattooDone');
        await tapControl(page, 'ApplyTattoo');
        const shown = await has(page, `l.type === 'load' && l.area !== 'Training'`, 'the tattoo area', 40000);
        await has(page, `l.type === 'load' && l.area === 'Training' && l.frame > ${shown.frame}`, 'training again', 40000);
        await sleep(1000);

        await tapControl(page, 'Fight');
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
