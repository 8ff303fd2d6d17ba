// What a phone downloads before the game starts stays small: the module, its script and the
// page, compressed as any web server sends them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { siteDir } from './site_server.mjs';

const budgetBytes = 6 * 1024 * 1024;

test('the compressed download stays within 6 MB', () => {
    const files = readdirSync(siteDir);
    assert.ok(files.includes('brawn.wasm') && files.includes('brawn.js'), `no build in ${siteDir}`);
    let total = 0;
    const sizes = {};
    for (const name of files) {
        sizes[name] = gzipSync(readFileSync(join(siteDir, name)), { level: 9 }).length;
        total += sizes[name];
    }
    assert.ok(total <= budgetBytes, `${total} bytes compressed: ${JSON.stringify(sizes)}`);
});
