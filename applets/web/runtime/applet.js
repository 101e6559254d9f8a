// The runtime every effect shares: parameters with their fallbacks, files,
// the scroll text, the over image, the link and the status message. An
// effect fills the screen in renderFrame(g), g being the 2D context of a
// canvas of the applet's size that keeps its picture between frames.

// The most pixels an applet's picture holds; a larger applet draws at the
// largest size of its shape within it and is shown scaled, as in Java.
const MAX_PIXELS = 1 << 22;

/** The size an applet of w x h draws at: itself, or the largest of its shape within MAX_PIXELS. */
function fitPixels(w, h) {
    if (w * h <= MAX_PIXELS) return [w, h];
    const s = Math.sqrt(MAX_PIXELS / (w * h));
    const fw = Math.max(1, Math.min(w, d2i(w * s)));
    const fh = Math.max(1, Math.min(h, d2i(h * s), idiv(MAX_PIXELS, fw)));
    return [fw, fh];
}

class Applet {
    /**
     * env: {params: ParamList, width, height, files: FileStore, documentBase,
     *       clock: () => milliseconds of effect time or null for the virtual clock}
     */
    constructor(env) {
        this.env = env;
        [this.width, this.height] = fitPixels(Math.max(1, env.width | 0), Math.max(1, env.height | 0));
        // Set when the effect could not be set up (a size its memory cannot
        // hold): the applet then shows its still background.
        this.broken = null;
        this.frameCount = 0;
        this.mouseX = -1;
        this.mouseY = -1;
        this.mouseInside = false;
        this.mouseDown = false;
        this.scrollText = null;
        this.overImage = null;
    }

    /** Reads the common parameters and sets the effect up (the applet's init). */
    init() {
        this.readCommonParameters();
        try {
            this.initEffect();
        } catch (e) {
            this.broken = e;
        }
    }

    initEffect() {}

    /**
     * Loads what load() reads. The Java applet runs it on a thread of the
     * given priority and waits; files here are already at hand, so it runs now.
     */
    loadWithPriority(_priority) {
        this.load();
    }

    /** Work for loadWithPriority(). */
    load() {}

    renderFrame(_g) {}

    /** Effects that draw the scroll text themselves (under their sprites) say false. */
    textOnTop() {
        return true;
    }

    /** Renders one complete frame into the screen. */
    stepFrame(g) {
        if (this.broken) {
            g.fillStyle = '#000';
            g.fillRect(0, 0, this.width, this.height);
            this.frameCount++;
            return;
        }
        this.renderFrame(g);
        if (this.textOnTop()) this.drawScrollText(g);
        this.drawOverImage(g);
        this.frameCount++;
    }

    /** Milliseconds of effect time since the start; 40 per frame on the virtual clock. */
    effectTime() {
        const t = this.env.clock ? this.env.clock() : null;
        return t === null ? this.frameCount * 40 : t;
    }

    // ------------------------------------------------------------------
    // Parameters: every helper falls back to its default and never throws.

    param(name) {
        return this.env.params.get(name);
    }

    stringParam(name, def) {
        const v = this.param(name);
        return v === null ? def : v;
    }

    intParam(name, def, min, max) {
        const i = parseJavaInt(this.param(name));
        return clampInt(i === null ? def : i, min, max);
    }

    doubleParam(name, def, min, max) {
        const d = parseJavaDouble(this.param(name));
        return Math.max(min, Math.min(max, d === null ? def : d));
    }

    boolParam(name, def) {
        const v = this.param(name);
        if (v === null) return def;
        const t = jtrim(v).toUpperCase();
        if (t === 'YES' || t === 'TRUE' || t === 'ON' || t === '1') return true;
        if (t === 'NO' || t === 'FALSE' || t === 'OFF' || t === '0') return false;
        return def;
    }

    /** A file parameter: "NO" means none (null); missing or empty gives def. */
    fileParam(name, def) {
        let v = this.param(name);
        if (v === null || jtrim(v).length === 0) return def;
        v = jtrim(v);
        return equalsIgnoreCase(v, 'NO') ? null : v;
    }

    colorParam(r, g, b, def) {
        const cr = this.intParam(r, (def >> 16) & 255, 0, 255);
        const cg = this.intParam(g, (def >> 8) & 255, 0, 255);
        const cb = this.intParam(b, def & 255, 0, 255);
        return (cr << 16) | (cg << 8) | cb;
    }

    /** A word parameter given as position or as one of the words (any case). */
    choiceParam(name, words, def) {
        const v = this.param(name);
        if (v === null) return def;
        const t = jtrim(v);
        for (let i = 0; i < words.length; i++) {
            if (equalsIgnoreCase(words[i], t)) return i;
        }
        const i = parseJavaInt(t);
        return i !== null && i >= 0 && i < words.length ? i : def;
    }

    // ------------------------------------------------------------------
    // Files

    /** A GIF or JPEG beside the page as a Picture; null when it cannot be read. */
    loadImage(name) {
        return this.env.files.picture(name);
    }

    /** A text file beside the page (ISO-8859-1); null when missing. */
    loadText(name) {
        return this.env.files.text(name);
    }

    /** A file's bytes; null when missing. */
    loadBytes(name) {
        return this.env.files.bytes(name);
    }

    /** A sound beside the page; null when there is none. */
    getAudioClip(name) {
        if (name === null) return null;
        const bytes = this.loadBytes(name);
        return bytes ? new AudioClip(bytes) : null;
    }

    // ------------------------------------------------------------------
    // Common parameters

    readCommonParameters() {
        this.credits = this.stringParam('credits', '');
        this.minSync = this.intParam('MinSYNC', 10, 0, 1000);
        this.priority = this.intParam('priority', 3, 1, 10);
        this.memDelay = this.intParam('memdelay', 1000, 0, 1000000);

        this.link = this.fileParam('reglink', null);
        this.newFrame = this.boolParam('regnewframe', false);
        this.frameName = jtrim(this.stringParam('regframename', '_blank'));
        if (this.frameName.length === 0) this.frameName = '_blank';
        this.statusMsg = this.stringParam('statusmsg', '');

        const over = this.fileParam('overimg', null);
        if (over !== null) this.overImage = this.loadImage(over);
        this.overX = this.intParam('overimgX', 0, -10000, 10000);
        this.overY = this.intParam('overimgY', 0, -10000, 10000);

        this.scrollText = ScrollText.read(this);
    }

    hasScrollText() {
        return this.scrollText !== null;
    }

    drawScrollText(g) {
        if (this.scrollText) this.scrollText.draw(g);
    }

    drawOverImage(g) {
        if (this.overImage) g.drawImage(this.overImage.canvas(), this.overX, this.overY);
    }

    /** The periodic clean-up that memdelay asks for. */
    cleanUp() {
        if (this.scrollText) this.scrollText.trim();
    }

    // ------------------------------------------------------------------
    // Link and status message

    /** The link of what is shown now; image-list applets override it. */
    currentLink() {
        return this.link;
    }

    /** The status message of what is shown now; image-list applets override it. */
    currentStatus() {
        return this.statusMsg;
    }

    /** Called by image-list effects when the shown image changed. */
    refreshStatus() {
        if (this.env.statusChanged) this.env.statusChanged();
    }

    // Mouse events from the host, in applet pixels.
    mousePressed(x, y) {
        this.mouseDown = true;
        this.mouseX = x;
        this.mouseY = y;
    }

    mouseReleased() {
        this.mouseDown = false;
    }

    mouseEntered(x, y) {
        this.mouseInside = true;
        this.mouseX = x;
        this.mouseY = y;
    }

    mouseExited() {
        this.mouseInside = false;
    }

    mouseMoved(x, y) {
        this.mouseX = x;
        this.mouseY = y;
    }

    mouseDragged(x, y) {
        this.mouseX = x;
        this.mouseY = y;
    }
}
