// Reads the pixels of a PNG as Chromium's screenshots write it (8-bit RGB or RGBA, not
// interlaced), enough to tell a drawn frame from a blank one.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
    let at = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at);
        const type = buffer.toString('latin1', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8, 13);
            if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) {
                throw new Error(`unsupported PNG (depth ${depth}, colour ${colour}, interlace ${interlace})`);
            }
            channels = colour === 6 ? 4 : 3;
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; x++) {
            const a = x >= channels ? pixels[y * stride + x - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            let value = line[x];
            if (filter === 1) value += a;
            else if (filter === 2) value += b;
            else if (filter === 3) value += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c;
                const pa = Math.abs(p - a);
                const pb = Math.abs(p - b);
                const pc = Math.abs(p - c);
                value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[y * stride + x] = value & 255;
        }
    }
    return { width, height, channels, pixels };
}

// How much of the picture is drawn: the share of pixels that are not black, and how many
// distinct colours (in steps of 16) appear.
export function pictureStats({ width, height, channels, pixels }) {
    let lit = 0;
    const colours = new Set();
    for (let i = 0; i < width * height; i++) {
        const r = pixels[i * channels];
        const g = pixels[i * channels + 1];
        const b = pixels[i * channels + 2];
        if (r + g + b > 30) lit++;
        colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
    }
    return { litShare: lit / (width * height), colours: colours.size };
}

// The mean colour [r, g, b] of the rows from y0 up to y1 (not included).
export function bandMean({ width, channels, pixels }, y0, y1) {
    const sum = [0, 0, 0];
    for (let y = y0; y < y1; y++) {
        for (let x = 0; x < width; x++) {
            for (let c = 0; c < 3; c++) sum[c] += pixels[(y * width + x) * channels + c];
        }
    }
    return sum.map((s) => s / (width * (y1 - y0)));
}
