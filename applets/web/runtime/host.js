// The host around one applet element: puts a canvas in place of the
// no-Java text, loads the effect's files, runs its frames at the pace the
// parameters ask for, and stops when the element leaves the page. It pauses
// while the canvas is off screen or the tab hidden, and shows a still frame
// until clicked when the visitor prefers reduced motion.

const effects = Object.create(null);
const instances = [];

/** Query options of the page, for tests: velkfx-frames=N, velkfx-data=scripts. */
function pageOptions() {
    const q = new URLSearchParams(location.search);
    const frames = q.get('velkfx-frames');
    return {
        // Deterministic mode: no pacing, 40 ms of effect time per frame, no
        // smoothing, device pixels ignored; the page renders N frames and waits.
        fixedFrames: frames !== null && /^\d+$/.test(frames) ? Math.min(100000, Number(frames)) : null,
        preferScripts: q.get('velkfx-data') === 'scripts',
    };
}

function attributeInt(el, name, def) {
    const v = parseJavaInt(el.getAttribute(name));
    return v === null ? def : v;
}

/** The folder the applet's files are read from: its codebase, else the page's folder. */
function codeBaseOf(el) {
    const cb = el.getAttribute('codebase');
    let base = document.baseURI;
    if (cb && jtrim(cb).length > 0) {
        base = new URL(jtrim(cb), document.baseURI).href;
        if (!base.endsWith('/')) base += '/';
    }
    return new URL('.', base).href;
}

function className(code) {
    let c = jtrim(code || '');
    if (c.endsWith('.class')) c = c.substring(0, c.length - 6);
    const slash = Math.max(c.lastIndexOf('/'), c.lastIndexOf('.'));
    return slash >= 0 ? c.substring(slash + 1) : c;
}

// Frames a second at most, by priority: low priorities leave time to the page.
const PRIORITY_FPS = {1: 20, 2: 30};

// The frame shown as a still picture when the visitor prefers reduced motion.
const STILL_FRAME = 60;

class Host {
    constructor(el, Effect, options) {
        this.el = el;
        this.Effect = Effect;
        this.options = options;
        this.fixed = options.fixedFrames !== null;
        this.applet = null;
        this.canvas = null;
        this.running = false;  // wanted by the visitor (reduced motion: after a click)
        // Where the browser can tell, an effect runs once it is seen.
        this.visible = !('IntersectionObserver' in window);
        this.stopped = false;
        this.raf = 0;
        this.effectMillis = 0;
        this.lastTick = null;
        this.lastStep = -Infinity;
        this.dpr = 1;
        this.failed = false;
        this.ready = this.start();
    }

    makeCanvas() {
        const c = document.createElement('canvas');
        c.className = 'velkfx';
        c.style.display = 'block';
        // A page may let the effect fit its box (the gallery, the wizard's
        // pane): the picture keeps its size and is shown scaled.
        this.fit = this.el.classList.contains('velkfx-fit');
        if (this.fit) {
            c.style.width = '100%';
            c.style.height = 'auto';
        } else {
            c.style.width = this.width + 'px';
            c.style.height = this.height + 'px';
            c.style.maxWidth = 'none';
        }
        this.canvas = c;
        this.ctx = c.getContext('2d');
        this.fitDevicePixels();
        // In place of the no-Java text: everything but the parameters and scripts goes.
        for (const n of [...this.el.childNodes]) {
            const tag = n.nodeType === 1 ? n.tagName.toLowerCase() : '';
            if (tag !== 'param' && tag !== 'script') n.remove();
        }
        if (!this.fit) this.el.style.display = 'inline-block';
        this.el.style.lineHeight = '0';
        this.el.appendChild(c);
    }

    /** Canvas pixels follow the screen's; the picture keeps the applet's size. */
    fitDevicePixels() {
        // A picture capped below the applet's size is shown scaled as it is;
        // no canvas holds more than a few times the most an applet draws.
        const most = Math.sqrt((4 * MAX_PIXELS) / (this.drawW * this.drawH));
        const dpr = this.fixed || this.drawW !== this.width
            ? 1
            : Math.max(1, Math.min(4, most, window.devicePixelRatio || 1));
        if (dpr === this.dpr && this.canvas.width === Math.round(this.drawW * dpr)) return false;
        let old = null;
        if (this.canvas.width > 0 && this.applet) {
            old = document.createElement('canvas');
            old.width = this.canvas.width;
            old.height = this.canvas.height;
            old.getContext('2d').drawImage(this.canvas, 0, 0);
        }
        this.dpr = dpr;
        this.canvas.width = Math.round(this.drawW * dpr);
        this.canvas.height = Math.round(this.drawH * dpr);
        this.ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
        this.ctx.imageSmoothingEnabled = !this.fixed;
        this.ctx.imageSmoothingQuality = 'high';
        this.ctx.fillStyle = '#000';
        this.ctx.fillRect(0, 0, this.drawW, this.drawH);
        // The screen keeps its picture between frames: carry it over.
        if (old) this.ctx.drawImage(old, 0, 0, this.drawW, this.drawH);
        return true;
    }

    env() {
        return {
            params: this.params,
            width: this.drawW,
            height: this.drawH,
            files: this.files,
            documentBase: document.baseURI,
            clock: this.fixed ? null : () => this.effectMillis,
            statusChanged: () => this.showStatus(),
        };
    }

    /**
     * Sets the effect up. Files it asks for are fetched and it is set up
     * again from scratch until everything it needs is there, so an effect
     * reads its files as synchronously as the Java applet does.
     */
    async start() {
        // The element's end (its text after the script, more parameters) is
        // there once the page is parsed.
        if (document.readyState === 'loading') {
            await new Promise((r) => document.addEventListener('DOMContentLoaded', r, {once: true}));
        }
        if (this.stopped) return;
        this.width = Math.max(1, attributeInt(this.el, 'width', 320));
        this.height = Math.max(1, attributeInt(this.el, 'height', 200));
        [this.drawW, this.drawH] = fitPixels(this.width, this.height);
        this.params = ParamList.fromElement(this.el);
        this.files = new FileStore(codeBaseOf(this.el), this.options.preferScripts);
        this.makeCanvas();
        let applet = null;
        for (let pass = 0; pass < 8; pass++) {
            applet = new this.Effect(this.env());
            try {
                applet.init();
            } catch (e) {
                this.fail(e);
                return;
            }
            if (!this.files.busy) break;
            await this.files.settle();
            if (this.stopped) return;
        }
        this.applet = applet;
        this.attachEvents();
        this.showStatus();
        if (applet.broken) this.canvas.title = 'Applet error: ' + applet.broken;
        if (this.fixed) {
            this.step(this.options.fixedFrames);
            return;
        }
        if (prefersReducedMotion()) {
            // One still frame from a little way in, where the effect has built up.
            for (let i = 0; i < STILL_FRAME && !this.failed; i++) {
                this.effectMillis += 1000 / 60;
                this.frame();
            }
            this.running = false;
        } else {
            this.running = true;
        }
        this.schedule();
    }

    fail(e) {
        this.failed = true;
        this.running = false;
        if (this.canvas) this.canvas.title = 'Applet error: ' + e;
        console.error('velkfx: ' + className(this.el.getAttribute('code')) + ':', e);
    }

    /** Renders n frames at once (tests, the still frame). */
    step(n) {
        for (let i = 0; i < n && !this.failed; i++) this.frame();
    }

    frame() {
        try {
            this.applet.stepFrame(this.ctx);
        } catch (e) {
            this.fail(e);
            return;
        }
        const md = this.applet.memDelay;
        if (md > 0 && this.applet.frameCount % md === 0) this.applet.cleanUp();
    }

    schedule() {
        if (this.raf || this.stopped || this.fixed || this.failed) return;
        if (!this.running || !this.visible || document.hidden) {
            this.lastTick = null;  // effect time stands still while paused
            return;
        }
        this.raf = requestAnimationFrame((t) => this.tick(t));
    }

    tick(now) {
        this.raf = 0;
        if (this.stopped || !this.el.isConnected) {
            this.stop();
            return;
        }
        if (this.lastTick !== null) this.effectMillis += Math.min(250, now - this.lastTick);
        this.lastTick = now;
        const minGap = Math.max(this.applet.minSync, 1000 / (PRIORITY_FPS[this.applet.priority] || 1000));
        // A frame is due when its gap has passed; a little early counts, so
        // that a gap equal to the display's frame time does not skip frames.
        if (now - this.lastStep >= minGap - 2) {
            this.lastStep = now;
            this.fitDevicePixels();
            this.frame();
        }
        this.schedule();
    }

    setVisible(v) {
        this.visible = v;
        this.schedule();
    }

    stop() {
        this.stopped = true;
        this.running = false;
        if (this.raf) cancelAnimationFrame(this.raf);
        this.raf = 0;
        if (this.observer) this.observer.disconnect();
        for (const clip of [...liveClips]) clip.stop();
        const at = instances.indexOf(this);
        if (at >= 0) instances.splice(at, 1);
    }

    // ------------------------------------------------------------------
    // Mouse, link and status

    point(e) {
        const r = this.canvas.getBoundingClientRect();
        const sx = r.width > 0 ? this.drawW / r.width : 1;
        const sy = r.height > 0 ? this.drawH / r.height : 1;
        return [Math.floor((e.clientX - r.left) * sx), Math.floor((e.clientY - r.top) * sy)];
    }

    attachEvents() {
        const c = this.canvas;
        const a = () => this.applet;
        c.addEventListener('pointerenter', (e) => {
            a().mouseEntered(...this.point(e));
            this.showStatus();
        });
        c.addEventListener('pointerleave', () => a().mouseExited());
        c.addEventListener('pointerdown', (e) => {
            if (e.button === 0) a().mousePressed(...this.point(e));
        });
        c.addEventListener('pointerup', () => a().mouseReleased());
        c.addEventListener('pointermove', (e) => {
            const [x, y] = this.point(e);
            if (a().mouseDown) a().mouseDragged(x, y);
            else a().mouseMoved(x, y);
            this.showStatus();
        });
        c.addEventListener('click', () => this.click());
        if ('IntersectionObserver' in window) {
            this.observer = new IntersectionObserver((entries) => {
                for (const en of entries) this.setVisible(en.isIntersecting);
            });
            this.observer.observe(c);
        }
    }

    click() {
        if (!this.running && !this.fixed && !this.failed) {
            // Reduced motion: the first click plays the effect.
            this.running = true;
            this.schedule();
            return;
        }
        const link = this.applet.currentLink();
        if (link === null) return;
        let url;
        try {
            url = new URL(link, document.baseURI).href;
        } catch (e) {
            return;
        }
        if (/^\s*javascript:/i.test(url)) return;
        const target = this.applet.newFrame ? this.applet.frameName : '_self';
        window.open(url, target, target === '_blank' ? 'noopener' : '');
    }

    /** The status message shows as the canvas's tooltip; a link gives the hand cursor. */
    showStatus() {
        if (!this.applet || !this.canvas) return;
        const s = this.applet.currentStatus();
        const title = s === null ? '' : s;
        if (this.canvas.title !== title) this.canvas.title = title;
        const cursor = this.applet.currentLink() !== null ? 'pointer' : '';
        if (this.canvas.style.cursor !== cursor) this.canvas.style.cursor = cursor;
    }

    // ------------------------------------------------------------------
    // What tests read

    /** The screen as 0xRRGGBB pixels at the applet's size (device pixels in normal mode). */
    screenPixels() {
        const img = this.ctx.getImageData(0, 0, this.canvas.width, this.canvas.height);
        return Picture.fromImageData(img);
    }

    /** The effect's own pixel buffer, for pixel effects; else null. */
    bufferPixels() {
        const b = this.applet && this.applet.bufferPixels ? this.applet.bufferPixels() : null;
        return b ? new Picture(b.width, b.height, Int32Array.from(b.pixels)) : null;
    }

    /** Milliseconds per frame over n frames, rendering included. */
    timeFrames(n) {
        const t0 = performance.now();
        this.step(n);
        return (performance.now() - t0) / Math.max(1, n);
    }
}

function prefersReducedMotion() {
    return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
}

/** Starts every applet element of the page that is not running yet. */
function scan() {
    const options = pageOptions();
    for (const el of document.querySelectorAll('applet')) {
        if (el.__velkfx) continue;
        const Effect = effects[className(el.getAttribute('code'))];
        if (!Effect) continue;  // not ours: the no-Java text stays
        const host = new Host(el, Effect, options);
        el.__velkfx = host;
        instances.push(host);
    }
}

let watching = false;

/** Stops hosts whose element has left the page, and follows tab visibility. */
function watchPage() {
    if (watching) return;
    watching = true;
    document.addEventListener('visibilitychange', () => {
        for (const h of instances) h.schedule();
    });
    const mo = new MutationObserver(() => {
        for (const h of [...instances]) {
            if (!h.el.isConnected) h.stop();
        }
    });
    mo.observe(document.documentElement, {childList: true, subtree: true});
    unlockAudioOnGesture();
}

function boot() {
    scan();
    watchPage();
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', scan);
}
