// Filtered pictures and texture lookups for the pixel effects. A texture
// seen smaller than its texels shows their mean colours instead of moiré,
// one seen larger is smooth. Texture coordinates are in 1/256 texel and
// every step is integer, so the pixels are those of the Java applets.

/** The smallest power of two from v up, at most 1024. */
function pow2Ceil(v) {
    let p = 1;
    while (p < v && p < 1024) p *= 2;
    return p;
}

/**
 * Filtered resize: each target pixel is the mean of the source pixels it
 * covers when shrinking, and a bilinear blend of the nearest four when
 * growing, so a picture fitted to a texture keeps its details smooth.
 */
function scalePixelsSmooth(src, sw, sh, dw, dh) {
    const fx = resampleWeights(sw, dw);
    const fy = resampleWeights(sh, dh);
    const rows = new Int32Array(sh * dw);
    for (let y = 0; y < sh; y++) {
        for (let x = 0; x < dw; x++) rows[y * dw + x] = resampleOne(src, y * sw, 1, fx, x);
    }
    const d = new Int32Array(dw * dh);
    for (let y = 0; y < dh; y++) {
        for (let x = 0; x < dw; x++) d[y * dw + x] = resampleOne(rows, x, dw, fy, y);
    }
    return d;
}

/**
 * Resize weights along one axis from s to d pixels: for each target index
 * its first source index, their count and their weights in 4096ths.
 */
function resampleWeights(s, d) {
    const stride = d < s ? idiv(s, d) + 2 : 2;
    const first = new Int32Array(d);
    const count = new Int32Array(d);
    const w = new Int32Array(d * stride);
    for (let i = 0; i < d; i++) {
        if (d < s) {
            // Target i covers [i * s, (i + 1) * s), source k [k * d, (k + 1) * d).
            const k0 = idiv(i * s, d);
            const k1 = idiv((i + 1) * s - 1, d);
            first[i] = k0;
            count[i] = k1 - k0 + 1;
            let sum = 0;
            for (let k = k0; k <= k1; k++) {
                const part = Math.min((k + 1) * d, (i + 1) * s) - Math.max(k * d, i * s);
                const wk = k === k1 ? 4096 - sum : idiv(part * 4096, s);
                w[i * stride + k - k0] = wk;
                sum += wk;
            }
        } else {
            // The target pixel's centre in source pixels, in 4096ths, less half a pixel.
            const p = Math.floor((((2 * i + 1) * s - d) * 4096) / (2 * d));
            const k = Math.floor(p / 4096);
            first[i] = k;
            count[i] = 2;
            w[i * stride] = 4096 - (p - k * 4096);
            w[i * stride + 1] = p - k * 4096;
        }
    }
    return {first, count, w, stride, last: s - 1};
}

/** One resized pixel: the weighted source pixels at base + k * step. */
function resampleOne(src, base, step, f, i) {
    const last = f.last;
    let r = 2048;
    let g = 2048;
    let b = 2048;
    for (let j = 0; j < f.count[i]; j++) {
        const k = f.first[i] + j;
        const c = src[base + (k < 0 ? 0 : k > last ? last : k) * step];
        const wk = f.w[i * f.stride + j];
        r += ((c >> 16) & 255) * wk;
        g += ((c >> 8) & 255) * wk;
        b += (c & 255) * wk;
    }
    return ((r >> 12) << 16) | ((g >> 12) << 8) | (b >> 12);
}

/**
 * The mip chain of a w x h texture (powers of two) in one array: the
 * texture, then its halvings down to 1 x 1, each texel the rounded mean of
 * four. The array starts with the number of levels and, per level, where
 * its texels start and the log2 of its width and of its height.
 */
function mipChain(tex, w, h) {
    return textureChain(tex, w, h, false);
}

/** The same for a grey texture of values 0..255. */
function greyMipChain(tex, w, h) {
    return textureChain(tex, w, h, true);
}

function textureChain(tex, w, h, grey) {
    const wb = 31 - Math.clz32(w);
    const hb = 31 - Math.clz32(h);
    const n = Math.max(wb, hb) + 1;
    let size = 1 + 3 * n;
    for (let k = 0; k < n; k++) size += 1 << (Math.max(0, wb - k) + Math.max(0, hb - k));
    const m = new Int32Array(size);
    m[0] = n;
    let at = 1 + 3 * n;
    for (let k = 0; k < n; k++) {
        const dwb = Math.max(0, wb - k);
        const dhb = Math.max(0, hb - k);
        m[1 + 3 * k] = at;
        m[2 + 3 * k] = dwb;
        m[3 + 3 * k] = dhb;
        if (k === 0) {
            m.set(tex.subarray(0, w * h), at);
        } else {
            const src = m[1 + 3 * (k - 1)];
            const sw = 1 << m[2 + 3 * (k - 1)];
            const sh = 1 << m[3 + 3 * (k - 1)];
            for (let y = 0; y < 1 << dhb; y++) {
                const r0 = src + Math.min(2 * y, sh - 1) * sw;
                const r1 = src + Math.min(2 * y + 1, sh - 1) * sw;
                for (let x = 0; x < 1 << dwb; x++) {
                    const x0 = Math.min(2 * x, sw - 1);
                    const x1 = Math.min(2 * x + 1, sw - 1);
                    const a = m[r0 + x0];
                    const b = m[r0 + x1];
                    const c = m[r1 + x0];
                    const e = m[r1 + x1];
                    let t;
                    if (grey) {
                        t = (a + b + c + e + 2) >> 2;
                    } else {
                        const rb = (a & 0xff00ff) + (b & 0xff00ff) + (c & 0xff00ff) + (e & 0xff00ff) + 0x20002;
                        const g = (a & 0xff00) + (b & 0xff00) + (c & 0xff00) + (e & 0xff00) + 0x200;
                        t = ((rb >> 2) & 0xff00ff) | ((g >> 2) & 0xff00);
                    }
                    m[at + (y << dwb) + x] = t;
                }
            }
        }
        at += 1 << (dwb + dhb);
    }
    return m;
}

/**
 * The level of detail for a footprint of rho/256 texels per pixel: the mip
 * level above bit 7, the blend towards the next level in bits 0..6. It is
 * half a level sharper than the footprint, and two levels are blended only
 * about midway between them: cheaper than blending everywhere, and a change
 * of level still does not show.
 */
function mipLod(rho) {
    rho = (rho >> 8) * 181 + (((rho & 255) * 181) >> 8);
    if (rho <= 256) return 0;
    const level = 23 - Math.clz32(rho);
    const f = (rho >> (level + 1)) - 128;
    return f < 32 ? level << 7 : f >= 96 ? (level + 1) << 7 : (level << 7) | ((f - 32) << 1);
}

/**
 * Levels of detail of a w x h picture whose pixels show the texture at
 * (u, v) texels: from the largest step to the next pixel across or down.
 * Steps in u go the short way round a turn of `turn` texels, after which
 * the texture repeats.
 */
function lodFromSteps(lod, u, v, w, h, turn) {
    const turnStep = (d) => d - Math.floor(d / turn + 0.5) * turn;
    for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
            const i = y * w + x;
            const ix = x + 1 < w ? i + 1 : x > 0 ? i - 1 : i;
            const iy = y + 1 < h ? i + w : y > 0 ? i - w : i;
            const across = Math.max(Math.abs(turnStep(u[ix] - u[i])), Math.abs(v[ix] - v[i]));
            const down = Math.max(Math.abs(turnStep(u[iy] - u[i])), Math.abs(v[iy] - v[i]));
            lod[i] = mipLod(d2i(Math.max(across, down) * 256));
        }
    }
}

/** From colour a to b by f/128 (f 0..128), channel by channel. */
function lerp7(a, b, f) {
    const g = 128 - f;
    return (((((a & 0xff00ff) * g + (b & 0xff00ff) * f) >> 7) & 0xff00ff) |
            ((((a & 0xff00) * g + (b & 0xff00) * f) >> 7) & 0xff00));
}

/** Colours a, b (the next across), c (the next down) and d weighed by the fractions fu, fv (0..127). */
function blend4(a, b, c, d, fu, fv) {
    const w11 = (fu * fv) >> 7;
    const w10 = fu - w11;
    const w01 = fv - w11;
    const w00 = 128 - fu - fv + w11;
    return (((((a & 0xff00ff) * w00 + (b & 0xff00ff) * w10 + (c & 0xff00ff) * w01 + (d & 0xff00ff) * w11) >> 7) &
             0xff00ff) |
            ((((a & 0xff00) * w00 + (b & 0xff00) * w10 + (c & 0xff00) * w01 + (d & 0xff00) * w11) >> 7) & 0xff00));
}

/** Bilinear lookup in level k of a repeating mip chain; u, v in 1/256 texel of level 0. */
function levelWrap(m, k, u, v) {
    const o = m[1 + 3 * k];
    const wb = m[2 + 3 * k];
    const hb = m[3 + 3 * k];
    u = ((u >> k) - 128) | 0;
    v = ((v >> k) - 128) | 0;
    const um = (1 << wb) - 1;
    const vm = (1 << hb) - 1;
    const x0 = (u >> 8) & um;
    const x1 = (x0 + 1) & um;
    const r0 = o + (((v >> 8) & vm) << wb);
    const r1 = o + ((((v >> 8) + 1) & vm) << wb);
    return blend4(m[r0 + x0], m[r0 + x1], m[r1 + x0], m[r1 + x1], (u >> 1) & 127, (v >> 1) & 127);
}

/** Bilinear lookup in level k of a mip chain whose edge texels go on outside it. */
function levelClamp(m, k, u, v) {
    const o = m[1 + 3 * k];
    const wb = m[2 + 3 * k];
    const w = 1 << wb;
    const h = 1 << m[3 + 3 * k];
    u = ((u >> k) - 128) | 0;
    v = ((v >> k) - 128) | 0;
    const iu = u >> 8;
    const iv = v >> 8;
    const x0 = iu < 0 ? 0 : iu >= w ? w - 1 : iu;
    const x1 = iu < -1 ? 0 : iu >= w - 1 ? w - 1 : iu + 1;
    const r0 = o + ((iv < 0 ? 0 : iv >= h ? h - 1 : iv) << wb);
    const r1 = o + ((iv < -1 ? 0 : iv >= h - 1 ? h - 1 : iv + 1) << wb);
    return blend4(m[r0 + x0], m[r0 + x1], m[r1 + x0], m[r1 + x1], (u >> 1) & 127, (v >> 1) & 127);
}

/** Lookup in a repeating texture's mip chain at the given level of detail. */
function mipWrap(m, u, v, lod) {
    const k = lod >> 7;
    const last = m[0] - 1;
    if (k >= last) return m[m[1 + 3 * last]];
    const c = levelWrap(m, k, u, v);
    const f = lod & 127;
    return f === 0 ? c : lerp7(c, levelWrap(m, k + 1, u, v), f);
}

/** Lookup in the mip chain of a texture whose edges go on outside it. */
function mipClamp(m, u, v, lod) {
    const k = lod >> 7;
    const last = m[0] - 1;
    if (k >= last) return m[m[1 + 3 * last]];
    const c = levelClamp(m, k, u, v);
    const f = lod & 127;
    return f === 0 ? c : lerp7(c, levelClamp(m, k + 1, u, v), f);
}

/** Bilinear lookup in level k of a repeating grey mip chain: the value in 1/128 steps. */
function greyLevelWrap(m, k, u, v) {
    const o = m[1 + 3 * k];
    const wb = m[2 + 3 * k];
    const hb = m[3 + 3 * k];
    u = ((u >> k) - 128) | 0;
    v = ((v >> k) - 128) | 0;
    const um = (1 << wb) - 1;
    const vm = (1 << hb) - 1;
    const x0 = (u >> 8) & um;
    const x1 = (x0 + 1) & um;
    const r0 = o + (((v >> 8) & vm) << wb);
    const r1 = o + ((((v >> 8) + 1) & vm) << wb);
    const fu = (u >> 1) & 127;
    const a = m[r0 + x0];
    const c = m[r1 + x0];
    const top = (a << 7) + (m[r0 + x1] - a) * fu;
    const bottom = (c << 7) + (m[r1 + x1] - c) * fu;
    return top + (((bottom - top) * ((v >> 1) & 127)) >> 7);
}

/** Lookup in a repeating grey texture's mip chain: the value in 1/128 steps. */
function greyMipWrap(m, u, v, lod) {
    const k = lod >> 7;
    const last = m[0] - 1;
    if (k >= last) return m[m[1 + 3 * last]] << 7;
    const c = greyLevelWrap(m, k, u, v);
    const f = lod & 127;
    return f === 0 ? c : c + (((greyLevelWrap(m, k + 1, u, v) - c) * f) >> 7);
}
