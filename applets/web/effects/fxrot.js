// Rotate and zoom: the picture turns and grows and shrinks, tiled over the
// whole applet or alone on a background, optionally waved by a distortion.
// The automatic mode plays zoom, zoom and rotate, zoom and distortion in turn.

const ROT_ZOOM_ROTATE = 1;
const ROT_ROTATE = 2;
const ROT_ZOOM = 3;
const ROT_DISTORT = 4;
const ROT_ZOOM_DISTORT = 5;
const ROT_AUTO = 6;

class RotEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        const name = this.fileParam('image', 'sample.jpg');
        this.mode = this.intParam('rotmode', ROT_AUTO, 0, ROT_AUTO);
        if (this.mode === 0) this.mode = ROT_AUTO;
        this.rotSpeed = this.intParam('rspeed', 2, 1, 8);
        this.zoomMin = this.intParam('zoommin', 10, 0, 80);
        this.zoomMax = this.intParam('zoommax', 60, 0, 80);
        if (this.zoomMax < this.zoomMin) [this.zoomMin, this.zoomMax] = [this.zoomMax, this.zoomMin];
        this.zoomSpeed = this.intParam('zoomspd', 4, 1, 20);
        this.modX = this.intParam('modix', 1, 0, 8);
        this.modY = this.intParam('modiy', 2, 0, 8);
        this.pause1 = this.intParam('auto1', 2000, 0, 10000);
        this.pause2 = this.intParam('auto2', 2000, 0, 10000);
        this.distortion = this.intParam('distval', 40, 1, 255);
        this.tile = this.boolParam('tile', true);
        const backName = this.fileParam('backimage', null);
        const backColor = this.colorParam('backr', 'backg', 'backb', 0x000000);

        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const pic = this.loadPixels(name, 128, 128);
        this.tw = pow2Floor(this.picW);
        this.th = pow2Floor(this.picH);
        this.mip = mipChain(this.tw === this.picW && this.th === this.picH
            ? pic
            : scalePixelsSmooth(pic, this.picW, this.picH, this.tw, this.th), this.tw, this.th);
        this.back = this.backgroundPixels(this.tile ? null : backName, backColor);
        this.angle = 0;
        this.zoom = (this.zoomMin + this.zoomMax) * 8;
        this.zoomDir = 1;
        this.waveU = new Int32Array(this.bh);
        this.waveV = new Int32Array(this.bw);
    }

    /** The mode now playing; the automatic mode walks through three. */
    currentMode() {
        if (this.mode !== ROT_AUTO) return this.mode;
        const cycle = Math.max(1, this.pause1 + 2 * this.pause2 + 3000);
        const t = Math.floor(this.effectTime()) % cycle;
        if (t < this.pause1 + 1000) return ROT_ZOOM;
        if (t < this.pause1 + this.pause2 + 2000) return ROT_ZOOM_ROTATE;
        return ROT_ZOOM_DISTORT;
    }

    renderPixels() {
        const m = this.currentMode();
        const rotating = m === ROT_ZOOM_ROTATE || m === ROT_ROTATE || m === ROT_DISTORT || m === ROT_ZOOM_DISTORT;
        const zooming = m === ROT_ZOOM_ROTATE || m === ROT_ZOOM || m === ROT_ZOOM_DISTORT;
        const distorting = m === ROT_DISTORT || m === ROT_ZOOM_DISTORT;
        if (rotating) this.angle = (this.angle + this.rotSpeed * 2) | 0;
        if (zooming) {
            this.zoom += this.zoomDir * this.zoomSpeed;
            if (this.zoom >= this.zoomMax * 16) {
                this.zoomDir = -1;
            } else if (this.zoom <= this.zoomMin * 16) {
                this.zoomDir = 1;
            }
        }
        const bw = this.bw;
        const bh = this.bh;
        const waveU = this.waveU;
        const waveV = this.waveV;
        // zoom counts sixteenths of the 0..80 scale; 40 shows the picture 1:1.
        const z = Math.max(this.zoomMin * 16, Math.min(this.zoomMax * 16, this.zoom));
        const scale = Math.pow(2, (640 - z) / 320.0);
        const c = d2i(cos1024(this.angle) * scale);
        const s = d2i(sin1024(this.angle) * scale);
        // Zoomed out the picture is drawn from its halvings: scale texels a pixel.
        const lod = mipLod(d2i(scale * 256));
        if (distorting) {
            const ph = Math.imul(this.frameCount, 8);
            const modX = this.modX;
            const modY = this.modY;
            const distortion = this.distortion;
            for (let y = 0; y < bh; y++) waveU[y] = modY === 0 ? 0 : (sin1024(y * modY * 4 + ph) * distortion) >> 4;
            for (let x = 0; x < bw; x++) waveV[x] = modX === 0 ? 0 : (sin1024(x * modX * 4 - ph) * distortion) >> 4;
        }
        const cx = idiv(bw, 2);
        const cy = idiv(bh, 2);
        const tile = this.tile;
        const mip = this.mip;
        const back = this.back;
        const pixels = this.pixels;
        const tw = this.tw;
        const th = this.th;
        // Texture coordinates in 1/256 texel, stepped along each row.
        let i = 0;
        for (let y = 0; y < bh; y++) {
            let u = (-cx * c - (y - cy) * s + (tw << 7)) | 0;
            let v = (-cx * s + (y - cy) * c + (th << 7)) | 0;
            const wu = distorting ? waveU[y] << 8 : 0;
            for (let x = 0; x < bw; x++, i++) {
                const uu = (u + wu) | 0;
                const vv = (v + (distorting ? waveV[x] << 8 : 0)) | 0;
                if (tile) {
                    pixels[i] = mipWrap(mip, uu, vv, lod);
                } else if (uu >= 0 && uu >> 8 < tw && vv >= 0 && vv >> 8 < th) {
                    pixels[i] = mipClamp(mip, uu, vv, lod);
                } else {
                    pixels[i] = back[i];
                }
                u = (u + c) | 0;
                v = (v + s) | 0;
            }
        }
    }
}

effects.fxrot = RotEffect;
