// Files beside the page: pictures, texts, sounds, object files.
//
// Over http the runtime fetches them. A page opened from disk may not read
// a file's bytes (fetch refuses file:, and a picture drawn from disk taints
// the canvas), but it may run a script from disk. So every data file NAME
// has a data script NAME.js beside it, written by the program wherever it
// writes or copies NAME; the script hands the file's bytes to
// velkfx.data(). The applet markup stays as it is.

const dataScripts = new Map();  // absolute URL of a data script -> payload
// Absolute URL of a file -> payload the page itself gave (an inline script
// calling velkfx.data): it stands for the file on disk. The wizard's live
// preview hands over a scroll text this way before it is written.
const pageFiles = new Map();

function currentScriptUrl() {
    const s = document.currentScript;
    return s && s.src ? s.src : null;
}

/**
 * Called by a data script: the bytes of the file it stands for, in base64.
 * Called from a script inside the page: the bytes of file NAME beside the page.
 */
function registerData(name, base64) {
    const url = currentScriptUrl();
    const payload = {kind: 'bytes', name: String(name), bytes: decodeBase64(base64)};
    if (url) {
        dataScripts.set(url, payload);
        return;
    }
    try {
        pageFiles.set(new URL(String(name), document.baseURI).href, payload);
    } catch (e) {
        // not a name a file can have: nothing to stand for
    }
}

/** Called by a data script that carries decoded pixels (0xRRGGBB, 3 bytes each, rows top down). */
function registerPixels(name, width, height, base64) {
    const url = currentScriptUrl();
    if (!url) return;
    const rgb = decodeBase64(base64);
    const n = Math.min(width * height, Math.floor(rgb.length / 3));
    const pixels = new Int32Array(width * height);
    for (let i = 0, j = 0; i < n; i++, j += 3) pixels[i] = (rgb[j] << 16) | (rgb[j + 1] << 8) | rgb[j + 2];
    dataScripts.set(url, {kind: 'pixels', name: String(name), picture: new Picture(width, height, pixels)});
}

function decodeBase64(text) {
    const bin = atob(String(text));
    const bytes = new Uint8Array(bin.length);
    for (let i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
    return bytes;
}

/** ISO-8859-1 bytes to text, byte for byte (TextDecoder's "latin1" is windows-1252). */
function latin1(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 8192) {
        s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return s;
}

/** A picture as 0xRRGGBB pixels, with a canvas made on demand for drawing it. */
class Picture {
    constructor(width, height, pixels) {
        this.width = width;
        this.height = height;
        this.pixels = pixels || new Int32Array(width * height);
        this._canvas = null;
        this._image = null;
    }

    getWidth() {
        return this.width;
    }

    getHeight() {
        return this.height;
    }

    /** A canvas holding the picture; call changed() after writing pixels. */
    canvas() {
        if (!this._canvas) {
            this._canvas = document.createElement('canvas');
            this._canvas.width = this.width;
            this._canvas.height = this.height;
            this.changed();
        }
        return this._canvas;
    }

    changed() {
        if (!this._canvas) return;
        const ctx = this._canvas.getContext('2d');
        // Kept between calls: effects that animate a picture call this every frame.
        if (!this._image) this._image = ctx.createImageData(this.width, this.height);
        rgbToImageData(this.pixels, this._image);
        ctx.putImageData(this._image, 0, 0);
    }

    static fromImageData(img) {
        const n = img.width * img.height;
        const src = new Uint32Array(img.data.buffer, img.data.byteOffset, n);
        const pixels = new Int32Array(n);
        // Little-endian RGBA words to 0xRRGGBB; transparency reads as black, as on an RGB surface.
        for (let i = 0; i < n; i++) {
            const w = src[i];
            const a = w >>> 24;
            pixels[i] = a === 0 ? 0 : ((w & 0xff) << 16) | (w & 0xff00) | ((w >>> 16) & 0xff);
        }
        return new Picture(img.width, img.height, pixels);
    }
}

function rgbToImageData(pixels, img) {
    const out = new Uint32Array(img.data.buffer, img.data.byteOffset, img.width * img.height);
    const n = Math.min(out.length, pixels.length);
    for (let i = 0; i < n; i++) {
        const c = pixels[i];
        out[i] = 0xff000000 | ((c & 0xff) << 16) | (c & 0xff00) | ((c >>> 16) & 0xff);
    }
}

async function decodePicture(bytes) {
    const bitmap = await createImageBitmap(new Blob([bytes]), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
    });
    try {
        const c = document.createElement('canvas');
        c.width = bitmap.width;
        c.height = bitmap.height;
        const ctx = c.getContext('2d', {willReadFrequently: true});
        ctx.drawImage(bitmap, 0, 0);
        return Picture.fromImageData(ctx.getImageData(0, 0, c.width, c.height));
    } finally {
        bitmap.close();
    }
}

/** The last resort for a picture: an <img>, readable only when the page may read it. */
function pictureFromImageElement(url) {
    return new Promise((resolve) => {
        const img = new Image();
        img.onload = () => {
            try {
                const c = document.createElement('canvas');
                c.width = img.naturalWidth;
                c.height = img.naturalHeight;
                const ctx = c.getContext('2d', {willReadFrequently: true});
                ctx.drawImage(img, 0, 0);
                resolve(Picture.fromImageData(ctx.getImageData(0, 0, c.width, c.height)));
            } catch (e) {
                resolve(null);  // tainted: a page from disk without data scripts
            }
        };
        img.onerror = () => resolve(null);
        img.src = url;
    });
}

const MAX_FILE_BYTES = 64 << 20;

async function fetchBytes(url) {
    try {
        const r = await fetch(url);
        if (!r.ok) return null;
        const buf = await r.arrayBuffer();
        return buf.byteLength > MAX_FILE_BYTES ? null : new Uint8Array(buf);
    } catch (e) {
        return null;
    }
}

/** Runs NAME.js beside the file and returns what it registered, or null. */
function loadDataScript(url) {
    return new Promise((resolve) => {
        const s = document.createElement('script');
        s.src = url + '.js';
        const done = () => {
            const got = dataScripts.get(s.src) || null;
            dataScripts.delete(s.src);
            s.remove();
            resolve(got);
        };
        s.onload = done;
        s.onerror = done;
        (document.head || document.documentElement).appendChild(s);
    });
}

/**
 * The files of one applet, loaded ahead of use. Effects ask synchronously,
 * as the Java applets do; a file not loaded yet answers "not there" and is
 * fetched, and the host starts the effect again once everything asked for
 * has arrived.
 */
class FileStore {
    constructor(codeBase, preferScripts) {
        this.codeBase = codeBase;
        this.preferScripts = preferScripts;
        this.cache = new Map();
        this.pending = new Map();
    }

    url(name) {
        try {
            return new URL(name, this.codeBase).href;
        } catch (e) {
            return null;
        }
    }

    picture(name) {
        return this.get('picture', name);
    }

    text(name) {
        const bytes = this.get('bytes', name);
        return bytes ? latin1(bytes.subarray(0, 1 << 20)) : null;
    }

    bytes(name) {
        return this.get('bytes', name);
    }

    get(kind, name) {
        if (name === null || name === undefined || name === '') return null;
        const url = this.url(name);
        if (!url) return null;
        const key = kind + ' ' + url;
        if (this.cache.has(key)) return this.cache.get(key);
        if (!this.pending.has(key)) {
            this.pending.set(key, this.load(kind, url).then((v) => {
                this.cache.set(key, v);
                this.pending.delete(key);
            }));
        }
        return null;
    }

    get busy() {
        return this.pending.size > 0;
    }

    async settle() {
        while (this.pending.size > 0) await Promise.all([...this.pending.values()]);
    }

    async load(kind, url) {
        const viaHttp = /^https?:/i.test(url) && !this.preferScripts;
        let got = pageFiles.get(url) || null;
        if (!got && viaHttp) {
            const bytes = await fetchBytes(url);
            if (bytes) got = {kind: 'bytes', bytes};
        }
        if (!got) got = await loadDataScript(url);
        try {
            if (kind === 'bytes') {
                return got && got.kind === 'bytes' ? got.bytes : null;
            }
            if (got && got.kind === 'pixels') return got.picture;
            if (got && got.kind === 'bytes') return await decodePicture(got.bytes);
        } catch (e) {
            return null;  // not a picture the browser can read
        }
        return viaHttp ? null : pictureFromImageElement(url);
    }
}
