// Voxel landscape: a flight over hills. A height map (made up with the
// chosen roughness, or read from a grey picture) is drawn column by column
// from near to far; slopes away from the sun are shaded, and the distance
// fades into the sky colour.

const VOXEL_SIZE = 256;

/** The landscape palettes' key colours, from the valleys' colour to the peaks'. */
const VOXEL_PALETTES = [
    [0x205020, 0x60a040, 0xa08050, 0xffffff], // 0: meadows to snow
    [0x800000, 0x0000c0], [0xff8000, 0x00a000], [0x008000, 0x0040ff],
    [0x0030c0, 0x00c000], [0x00a000, 0xc00000], [0x0030c0, 0xd00000],
    [0x403000, 0xffff00], [0xc0c000, 0x0030c0], [0x300040, 0xc040ff],
    [0x300000, 0xff2020], [0x8000c0, 0x20c020], [0xff80c0, 0x008000],
    [0x000040, 0x4080ff], [0x002040, 0xa0d0ff], [0x004060, 0x80ffff],
    [0x002000, 0x40ff40], [0x103010, 0xc0ffa0], [0x202020, 0xf0f0f0],
    [0x0020c0, 0xffff40], [0x606000, 0xffffc0], [0x40c0ff, 0xc00000],
    [0x00a000, 0xa000c0], [0x600000, 0xffa0a0], [0x400060, 0xffc0ff],
    [0x404040, 0xc0c0c0], [0x101010, 0xffffff], [0x505060, 0xe0e0ff],
];

/** Diamond-square height map; roughness scales the random bumps. */
function voxelFractalMap(roughness) {
    const SIZE = VOXEL_SIZE;
    const m = new Float64Array(SIZE * SIZE);
    const rnd = new JavaRandom(1998);
    let amp = 256;
    const rough = (roughness / 100.0) * 0.5;
    for (let step = SIZE; step > 1; step = idiv(step, 2)) {
        const half = idiv(step, 2);
        for (let y = 0; y < SIZE; y += step) {
            for (let x = 0; x < SIZE; x += step) {
                const a = m[y * SIZE + x];
                const b = m[y * SIZE + ((x + step) & 255)];
                const c = m[((y + step) & 255) * SIZE + x];
                const d = m[((y + step) & 255) * SIZE + ((x + step) & 255)];
                m[(y + half) * SIZE + x + half] = (a + b + c + d) / 4 + (rnd.nextDouble() - 0.5) * amp;
            }
        }
        for (let y = 0; y < SIZE; y += half) {
            for (let x = idiv(y, half) % 2 === 0 ? half : 0; x < SIZE; x += step) {
                const sum = m[((y - half) & 255) * SIZE + x] + m[((y + half) & 255) * SIZE + x] +
                            m[y * SIZE + ((x - half) & 255)] + m[y * SIZE + ((x + half) & 255)];
                m[y * SIZE + x] = sum / 4 + (rnd.nextDouble() - 0.5) * amp;
            }
        }
        amp *= rough;
    }
    let lo = Number.MAX_VALUE;
    let hi = -Number.MAX_VALUE;
    for (const v of m) {
        lo = Math.min(lo, v);
        hi = Math.max(hi, v);
    }
    const h = new Int32Array(SIZE * SIZE);
    for (let i = 0; i < h.length; i++) h[i] = d2i(((m[i] - lo) * 255) / Math.max(1e-9, hi - lo));
    // One blur pass rounds off single spikes.
    const s = new Int32Array(SIZE * SIZE);
    for (let y = 0; y < SIZE; y++) {
        for (let x = 0; x < SIZE; x++) {
            s[y * SIZE + x] = idiv(h[y * SIZE + x] * 4 + h[y * SIZE + ((x + 1) & 255)] + h[y * SIZE + ((x - 1) & 255)] +
                                   h[((y + 1) & 255) * SIZE + x] + h[((y - 1) & 255) * SIZE + x], 8);
        }
    }
    return s;
}

class VoxelEffect extends PixelApplet {
    initEffect() {
        const SIZE = VOXEL_SIZE;
        const res = this.intParam('res', 1, 1, 8);
        const shadow = this.intParam('shadow', 20, 0, 1000);
        const roughness = this.intParam('roughness', 120, 1, 1000);
        const pal = this.intParam('numpal', 3, 0, 27);
        this.sky = this.colorParam('backr', 'backg', 'backb', 0x78aaff);
        this.depth = 160 + this.intParam('horizon', 100, 0, 500);
        const map = this.fileParam('mapimg', null);
        this.setNetscapeFix(this.boolParam('fixnetscape', false));
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        this.ybuf = new Int32Array(this.bw);
        this.camX = 0;
        this.camY = 0;
        this.heading = 0;

        let heights = null;
        if (map !== null) heights = this.loadImageHeights(map);
        if (heights === null) heights = voxelFractalMap(roughness);
        this.heights = heights;
        const palette = gradient(VOXEL_PALETTES[Math.max(0, Math.min(VOXEL_PALETTES.length - 1, pal))]);
        // Colour by height, darkened on slopes facing away from the sun.
        const colors = new Int32Array(SIZE * SIZE);
        for (let y = 0; y < SIZE; y++) {
            for (let x = 0; x < SIZE; x++) {
                const h = heights[y * SIZE + x];
                const hn = heights[((y + 1) & 255) * SIZE + ((x + 1) & 255)];
                const l = 256 + (h - hn) * shadow;
                colors[y * SIZE + x] = shade(palette[h], l < 40 ? 40 : l > 400 ? 400 : l);
            }
        }
        // The far hills are drawn from the map's halvings, the near ones
        // smoothly between its points.
        this.heightMip = greyMipChain(heights, SIZE, SIZE);
        this.colorMip = mipChain(colors, SIZE, SIZE);
    }

    /** A grey picture as heights, sampled onto the map's grid; null when it cannot be read. */
    loadImageHeights(name) {
        const SIZE = VOXEL_SIZE;
        const pic = this.loadImage(name);
        if (pic === null) return null;
        const h = new Int32Array(SIZE * SIZE);
        for (let y = 0; y < SIZE; y++) {
            for (let x = 0; x < SIZE; x++) {
                const px = idiv(x * pic.width, SIZE);
                const py = idiv(y * pic.height, SIZE);
                h[y * SIZE + x] = brightness(pic.pixels[py * pic.width + px]);
            }
        }
        return h;
    }

    renderPixels() {
        const SIZE = VOXEL_SIZE;
        const {bw, bh, pixels, heights, heightMip, colorMip, ybuf, depth} = this;
        this.heading += 0.004;
        const dirX = Math.sin(this.heading);
        const dirY = -Math.cos(this.heading);
        this.camX += dirX * 1.2;
        this.camY += dirY * 1.2;
        const camX = this.camX;
        const camY = this.camY;
        const ground = heights[(d2i(camY) & 255) * SIZE + (d2i(camX) & 255)];
        const camH = Math.max(ground + 30, 240);
        const horizonLine = idiv(bh, 4);
        const scale = bh * 0.25;
        // Sky with a light haze near the horizon.
        const sky = this.sky;
        const haze = mix(sky, 0xffffff, 90);
        for (let y = 0; y < bh; y++) {
            const c = y < horizonLine ? mix(sky, haze, idiv(y * 256, Math.max(1, horizonLine))) : haze;
            pixels.fill(c, y * bw, y * bw + bw);
        }
        ybuf.fill(bh);
        const px = -dirY;
        const py = dirX;
        for (let z = 1; z < depth; z += 1 + z * 0.012) {
            // The row of map points at distance z, left to right on screen.
            const lx = camX + dirX * z - px * z;
            const ly = camY + dirY * z - py * z;
            const stepX = (px * 2 * z) / bw;
            const stepY = (py * 2 * z) / bw;
            const fog = d2i((z * 256) / depth);
            // The map's points a pixel spans: across the row, or to the next row.
            const lod = mipLod(d2i(Math.max((2 * z) / bw, 1 + z * 0.012) * 256));
            // Map places in 1/65536 point, the start brought into the map.
            const mx = d2i((lx - Math.floor(lx / SIZE) * SIZE) * 65536);
            const my = d2i((ly - Math.floor(ly / SIZE) * SIZE) * 65536);
            const sx = d2i(stepX * 65536);
            const sy = d2i(stepY * 65536);
            for (let x = 0; x < bw; x++) {
                const mu = (mx + x * sx) >> 8;
                const mv = (my + x * sy) >> 8;
                const hgt = greyMipWrap(heightMip, mu, mv, lod);
                const top = d2i(((camH - hgt / 128.0) * scale) / z) + horizonLine;
                if (top < ybuf[x]) {
                    const c = mix(mipWrap(colorMip, mu, mv, lod), haze, fog);
                    const from = top < 0 ? 0 : top;
                    for (let y = from; y < ybuf[x]; y++) pixels[y * bw + x] = c;
                    ybuf[x] = from;
                }
            }
        }
    }
}

effects.fxvoxel = VoxelEffect;
