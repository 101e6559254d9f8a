// Sounds: Sun .au files (what applets play) decoded here, anything else by
// the browser. Browsers start audio only after the visitor has interacted
// with the page, so a sound asked for before that is skipped, not queued.

let audioContext = null;
const liveClips = new Set();

function sharedAudioContext() {
    if (!audioContext) {
        const Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return null;
        audioContext = new Ctx();
    }
    return audioContext;
}

function muLawSample(u) {
    u = ~u & 0xff;
    const sign = u & 0x80;
    const exponent = (u >> 4) & 7;
    const mantissa = u & 0x0f;
    let sample = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return (sign ? -sample : sample) / 32768;
}

/** Decodes a Sun .au file into channels of float samples; null when it is not one we know. */
function decodeAu(bytes) {
    if (bytes.length < 24 || latin1(bytes.subarray(0, 4)) !== '.snd') return null;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const offset = view.getUint32(4);
    let size = view.getUint32(8);
    const encoding = view.getUint32(12);
    const rate = view.getUint32(16);
    const channels = Math.max(1, Math.min(8, view.getUint32(20)));
    if (offset > bytes.length || rate < 1000 || rate > 384000) return null;
    if (size === 0xffffffff || offset + size > bytes.length) size = bytes.length - offset;
    const bytesPerSample = {1: 1, 2: 1, 3: 2}[encoding];
    if (!bytesPerSample) return null;
    const frames = Math.floor(size / (bytesPerSample * channels));
    const data = [];
    for (let c = 0; c < channels; c++) data.push(new Float32Array(frames));
    let p = offset;
    for (let i = 0; i < frames; i++) {
        for (let c = 0; c < channels; c++) {
            let s;
            if (encoding === 1) s = muLawSample(bytes[p]);
            else if (encoding === 2) s = view.getInt8(p) / 128;
            else s = view.getInt16(p) / 32768;
            data[c][i] = s;
            p += bytesPerSample;
        }
    }
    return {rate, data};
}

class AudioClip {
    constructor(bytes) {
        this.bytes = bytes;
        this.buffer = null;
        this.source = null;
        this.decoding = false;
    }

    play() {
        this.start(false);
    }

    loop() {
        this.start(true);
    }

    stop() {
        if (this.source) {
            try {
                this.source.stop();
            } catch (e) {
                // already ended
            }
            this.source = null;
        }
        liveClips.delete(this);
    }

    start(looping) {
        // The context exists only after a gesture: made earlier, browsers warn.
        const ctx = audioContext;
        if (!ctx || ctx.state !== 'running') return;
        if (!this.buffer) {
            this.decode(ctx);
            return;
        }
        this.stop();
        const src = ctx.createBufferSource();
        src.buffer = this.buffer;
        src.loop = looping;
        src.connect(ctx.destination);
        src.onended = () => {
            if (this.source === src) this.stop();
        };
        src.start();
        this.source = src;
        liveClips.add(this);
    }

    decode(ctx) {
        if (this.decoding) return;
        this.decoding = true;
        const au = decodeAu(this.bytes);
        if (au) {
            const b = ctx.createBuffer(au.data.length, au.data[0].length || 1, au.rate);
            au.data.forEach((d, c) => b.copyToChannel(d, c));
            this.buffer = b;
            return;
        }
        ctx.decodeAudioData(this.bytes.slice().buffer).then(
            (b) => {
                this.buffer = b;
            },
            () => {});
    }
}

/** The first interaction with the page lets sounds play. */
function unlockAudioOnGesture() {
    const unlock = () => {
        const ctx = sharedAudioContext();
        if (ctx && ctx.state === 'suspended') ctx.resume().catch(() => {});
    };
    for (const type of ['pointerdown', 'keydown']) {
        window.addEventListener(type, unlock, {capture: true, passive: true});
    }
}
