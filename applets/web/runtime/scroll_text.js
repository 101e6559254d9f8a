// The scroll text over an effect: horizontal, vertical, zooming or
// inverse zooming, with font, colours, shadow, jump and sine wave.

const TEXT_HORIZONTAL = 0;
const TEXT_VERTICAL = 1;
const TEXT_ZOOMING = 2;
const TEXT_INVZOOMING = 3;

class ScrollText {
    /** Reads the text parameters; null when the applet shows no text. */
    static read(applet) {
        const file = applet.fileParam('textscroll', null);
        if (file === null) return null;
        const text = applet.loadText(file);
        if (text === null) return null;
        const t = new ScrollText();
        return t.init(applet, text) ? t : null;
    }

    init(applet, raw) {
        this.width = applet.width;
        this.height = applet.height;
        const text = raw.replace(/\r\n/g, '\n').replace(/\r/g, '\n');
        const lines = [];
        const all = [];
        for (const line of text.split('\n')) {
            if (jtrim(line).length > 0) lines.push(line);
            all.push(line);
        }
        if (lines.length === 0) return false;
        this.lines = lines;
        this.line = jtrim(all.join(' '));

        const mode = jtrim(applet.stringParam('texttype', 'horizontal')).toLowerCase();
        if (mode === 'vertical' || mode === '1') this.mode = TEXT_VERTICAL;
        else if (mode === 'zooming' || mode === '2') this.mode = TEXT_ZOOMING;
        else if (mode === 'invzooming' || mode === '3') this.mode = TEXT_INVZOOMING;
        else this.mode = TEXT_HORIZONTAL;
        this.vSpace = applet.intParam('textvspace', 4, 0, 1000);
        this.minFont = applet.intParam('textminfont', 8, 1, 400);
        this.maxFont = applet.intParam('textmaxfont', 72, 1, 400);
        if (this.maxFont < this.minFont) [this.minFont, this.maxFont] = [this.maxFont, this.minFont];
        this.offset = applet.intParam('textoffset', 0, -10000, 10000);
        this.speed = applet.intParam('textspeed', 2, 0, 200);
        const bold = applet.boolParam('textbold', false);
        const italic = applet.boolParam('textitalic', false);
        const size = applet.intParam('textsize', 24, 1, 400);
        this.font = new JFont(javaFontName(applet.stringParam('textfont', 'Helvetica')), bold, italic, size);
        this.shadow = applet.boolParam('textshadow', false);
        this.shadowColor = cssColor(applet.colorParam('TextSColR', 'TextSColG', 'TextSColB', 0x000000));
        this.color = cssColor(applet.colorParam('TextColR', 'TextColG', 'TextColB', 0xffffff));
        this.jumpAmp = applet.intParam('TextJumpAmp', 0, 0, 1000);
        this.jumpSpeed = applet.intParam('TextJumpSpd', 0, 0, 1000);
        this.sineAmp = applet.intParam('TextSineAmp', 0, 0, 1000);
        this.sineSpeed = applet.intParam('TextSineSpd', 0, 0, 1000);
        this.sineAngle = applet.intParam('TextSineAngle', 0, 0, 100000);
        this.pos = f32(this.mode === TEXT_VERTICAL ? this.height : this.width);
        this.zoomSize = f32(this.mode === TEXT_INVZOOMING ? this.maxFont : this.minFont);
        this.index = 0;
        this.jumpPhase = 0;
        this.sinePhase = 0;
        this.zoomFonts = new Map();
        return true;
    }

    /** Drops the cached zoom fonts (the periodic clean-up). */
    trim() {
        this.zoomFonts.clear();
    }

    draw(g) {
        this.jumpPhase = (this.jumpPhase + this.jumpSpeed) | 0;
        this.sinePhase = (this.sinePhase + this.sineSpeed) | 0;
        g.save();
        g.textBaseline = 'alphabetic';
        g.textAlign = 'left';
        if (this.mode === TEXT_VERTICAL) this.drawVertical(g);
        else if (this.mode === TEXT_HORIZONTAL) this.drawHorizontal(g);
        else this.drawZooming(g);
        g.restore();
    }

    drawHorizontal(g) {
        const f = this.font;
        g.font = f.css;
        const total = f.stringWidth(this.line);
        let x = jroundf(this.pos);
        let y = this.offset + f.lineMetrics().ascent;
        if (this.jumpAmp > 0) {
            y -= d2i(Math.abs(Math.sin((this.jumpPhase * Math.PI) / 180.0) * this.jumpAmp));
        }
        if (this.sineAmp === 0) {
            this.drawString(g, this.line, x, y);
        } else {
            for (let i = 0; i < this.line.length; i++) {
                const c = this.line.charAt(i);
                const cw = f.stringWidth(c);
                if (x + cw >= 0 && x < this.width) {
                    const a = ((i * this.sineAngle + this.sinePhase) * Math.PI) / 180.0;
                    this.drawString(g, c, x, y + d2i(Math.sin(a) * this.sineAmp));
                }
                x += cw;
            }
        }
        this.pos = f32(this.pos - this.speed);
        if (this.pos < -total) this.pos = f32(this.width);
    }

    drawVertical(g) {
        const f = this.font;
        g.font = f.css;
        const m = f.lineMetrics();
        const step = m.height + this.vSpace;
        const y0 = jroundf(this.pos);
        for (let i = 0; i < this.lines.length; i++) {
            const y = y0 + i * step + m.ascent;
            if (y + step < 0 || y - step > this.height) continue;
            const s = this.lines[i];
            let x = idiv(this.width - f.stringWidth(s), 2);
            if (this.sineAmp > 0) {
                const a = ((i * this.sineAngle + this.sinePhase) * Math.PI) / 180.0;
                x += d2i(Math.sin(a) * this.sineAmp);
            }
            this.drawString(g, s, x, y);
        }
        this.pos = f32(this.pos - this.speed);
        if (this.pos < -this.lines.length * step) this.pos = f32(this.height);
    }

    drawZooming(g) {
        const size = Math.min(Math.max(1, jroundf(this.zoomSize)), this.maxFont);
        let f = this.zoomFonts.get(size);
        if (!f) {
            f = this.font.deriveFont(size);
            this.zoomFonts.set(size, f);
        }
        g.font = f.css;
        const m = f.lineMetrics();
        const s = this.lines[this.index % this.lines.length];
        const x = idiv(this.width - f.stringWidth(s), 2);
        const y = idiv(this.height + m.ascent - m.descent, 2);
        this.drawString(g, s, x, y);
        const step = f32(Math.max(0.25, this.speed / 2.0));
        if (this.mode === TEXT_ZOOMING) {
            this.zoomSize = f32(this.zoomSize + step);
            if (this.zoomSize > this.maxFont) {
                this.zoomSize = f32(this.minFont);
                this.index++;
            }
        } else {
            this.zoomSize = f32(this.zoomSize - step);
            if (this.zoomSize < this.minFont) {
                this.zoomSize = f32(this.maxFont);
                this.index++;
            }
        }
    }

    drawString(g, s, x, y) {
        if (this.shadow) {
            g.fillStyle = this.shadowColor;
            g.fillText(s, x + 2, y + 2);
        }
        g.fillStyle = this.color;
        g.fillText(s, x, y);
    }
}
