// A static server for the built site on the loopback address, as scripts/web serves it.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
};

export const siteDir =
    process.env.BRAWN_WEB_SITE ??
    resolve(fileURLToPath(new URL('../../build-web/site', import.meta.url)));

// Where the tests' probes go: an address that is never looked up, as the tests answer every
// request off this machine themselves.
export const testSettings = 'probe_address = https://probe.invalid/\n';

// Serves `dir` on 127.0.0.1 at a free port, with the site's settings file replaced by
// `settings` (which may be changed later); `requests` counts what was asked for, by path. POSTs to /collect are an analytics
// collector: their bodies gather in `collected`, and each is answered with `collectStatus`.
export async function serveSite({ dir = siteDir, settings = testSettings } = {}) {
    const requests = new Map();
    const site = { collected: [], collectStatus: 200, settings };
    const server = createServer(async (req, res) => {
        const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        requests.set(path, (requests.get(path) ?? 0) + 1);
        if (path === '/collect' && req.method === 'POST') {
            const chunks = [];
            for await (const chunk of req) chunks.push(chunk);
            site.collected.push({ status: site.collectStatus, body: JSON.parse(Buffer.concat(chunks).toString('utf8')) });
            res.writeHead(site.collectStatus).end();
            return;
        }
        if (path === '/settings.conf') {
            res.writeHead(200, { 'Content-Type': 'text/plain', 'Cache-Control': 'no-cache' });
            res.end(site.settings);
            return;
        }
        const file = normalize(join(dir, path.endsWith('/') ? `${path}index.html` : path));
        if (!file.startsWith(resolve(dir) + sep)) {
            res.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            res.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                'Cache-Control': 'no-cache',
            });
            res.end(body);
        } catch {
            res.writeHead(404).end();
        }
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    const { port } = server.address();
    return Object.assign(site, {
        url: `http://127.0.0.1:${port}/`,
        requests,
        close: () =>
            new Promise((r) => {
                server.close(r);
                server.closeAllConnections?.();
            }),
    });
}
