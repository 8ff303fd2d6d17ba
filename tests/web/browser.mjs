// Headless Chromium driven over the DevTools protocol on a pipe (no driver to install): start
// it on a profile folder, open pages, send commands, wait for events, and kill it outright.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';

export function findChromium() {
    if (process.env.BRAWN_CHROMIUM) return process.env.BRAWN_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        } catch {
            // not this one
        }
    }
    throw new Error('no chromium on PATH (install the chromium package or set BRAWN_CHROMIUM)');
}

export function newProfile() {
    return mkdtempSync(join(tmpdir(), 'brawn-chromium-'));
}

export function removeProfile(dir) {
    rmSync(dir, { recursive: true, force: true });
}

export class Browser {
    // Starts Chromium headless on `profile` (a folder that outlives it, for tests that restart).
    static async launch(profile) {
        const args = [
            '--headless=new',
            '--use-angle=swiftshader',
            '--enable-unsafe-swiftshader',
            '--no-first-run',
            '--no-default-browser-check',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--disable-quic',
            '--disable-extensions',
            '--mute-audio',
            // As on a phone: no sound until the player has touched the page.
            '--autoplay-policy=document-user-activation-required',
            `--user-data-dir=${profile}`,
            '--remote-debugging-pipe',
            'about:blank',
        ];
        // Chromium's sandbox refuses to run as root.
        if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
        const child = spawn(findChromium(), args, {
            stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
        });
        const browser = new Browser(child);
        await browser.send('Target.setDiscoverTargets', { discover: true });
        return browser;
    }

    constructor(child) {
        this.child = child;
        this.nextId = 1;
        this.waiting = new Map();
        this.listeners = [];
        this.stderr = '';
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        child.stderr.on('data', (d) => {
            this.stderr = (this.stderr + d).slice(-20000);
        });
        let buffer = '';
        child.stdio[4].on('data', (chunk) => {
            buffer += chunk.toString('utf8');
            let end;
            while ((end = buffer.indexOf('\0')) >= 0) {
                const message = JSON.parse(buffer.slice(0, end));
                buffer = buffer.slice(end + 1);
                this.receive(message);
            }
        });
        child.stdio[3].on('error', () => {});
        child.stdio[4].on('error', () => {});
    }

    receive(message) {
        if (message.id !== undefined) {
            const waiter = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            if (!waiter) return;
            if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
            else waiter.resolve(message.result);
            return;
        }
        for (const listener of [...this.listeners]) listener(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.waiting.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    on(listener) {
        this.listeners.push(listener);
        return () => {
            this.listeners = this.listeners.filter((l) => l !== listener);
        };
    }

    // Opens a page with its own session; `setup` runs before it navigates (emulation, hooks).
    async newPage(setup = async () => {}) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.start();
        await setup(page);
        return page;
    }

    // Ends the browser the way a crash or the system would: no chance to save anything.
    async kill() {
        this.child.kill('SIGKILL');
        await this.exited;
    }

    async close() {
        try {
            await Promise.race([this.send('Browser.close'), this.exited]);
        } catch {
            // it is going anyway
        }
        const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
        await this.exited;
        clearTimeout(timer);
    }
}

export class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        this.consoleErrors = [];
        this.consoleLines = [];
    }

    async start() {
        this.browser.on((m) => {
            if (m.sessionId !== this.sessionId) return;
            if (m.method === 'Runtime.consoleAPICalled') {
                const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
                this.consoleLines.push(`${m.params.type}: ${text}`);
                if (m.params.type === 'error' || m.params.type === 'assert') {
                    this.consoleErrors.push(text);
                }
            } else if (m.method === 'Runtime.exceptionThrown') {
                const d = m.params.exceptionDetails;
                this.consoleErrors.push(`${d.text} ${d.exception?.description ?? ''} ${d.url ?? ''}:${d.lineNumber}`);
            } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
                this.consoleErrors.push(`${m.params.entry.source}: ${m.params.entry.text}`);
            }
        });
        await this.send('Runtime.enable');
        await this.send('Log.enable');
        await this.send('Page.enable');
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    // A phone held upright: its screen, its pixel ratio and a touch screen.
    async emulatePhone({ width = 390, height = 844, deviceScaleFactor = 3 } = {}) {
        await this.send('Emulation.setDeviceMetricsOverride', {
            width,
            height,
            deviceScaleFactor,
            mobile: true,
            screenOrientation: { type: 'portraitPrimary', angle: 0 },
        });
        await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        this.viewport = { width, height };
    }

    async goto(url) {
        const loaded = this.waitForEvent('Page.loadEventFired', 30000);
        await this.send('Page.navigate', { url });
        await loaded;
    }

    async reload() {
        const loaded = this.waitForEvent('Page.loadEventFired', 30000);
        await this.send('Page.reload', { ignoreCache: false });
        await loaded;
    }

    waitForEvent(method, timeout) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                off();
                reject(new Error(`no ${method} within ${timeout} ms`));
            }, timeout);
            const off = this.browser.on((m) => {
                if (m.sessionId === this.sessionId && m.method === method) {
                    clearTimeout(timer);
                    off();
                    resolve(m.params);
                }
            });
        });
    }

    async evaluate(expression) {
        const r = await this.send('Runtime.evaluate', {
            expression,
            returnByValue: true,
            awaitPromise: true,
        });
        if (r.exceptionDetails) {
            throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
        }
        return r.result.value;
    }

    // Polls `expression` until it is truthy; returns its value.
    async waitFor(expression, { timeout = 30000, interval = 50, what = expression } = {}) {
        const end = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(expression);
            if (value) return value;
            if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
            await new Promise((r) => setTimeout(r, interval));
        }
    }

    // One finger down and up at a point in CSS pixels of the viewport.
    async tap(x, y, holdMs = 30) {
        const point = [{ x, y, radiusX: 5, radiusY: 5, force: 1, id: 1 }];
        await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
        await new Promise((r) => setTimeout(r, holdMs));
        await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    async touch(type, points) {
        await this.send('Input.dispatchTouchEvent', {
            type,
            touchPoints: points.map((p, i) => ({ radiusX: 5, radiusY: 5, force: 1, id: i + 1, ...p })),
        });
    }

    async screenshot() {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
        return Buffer.from(data, 'base64');
    }
}
