// Waving flag from a picture: a 50 x 33 GIF or JPEG of the user's own flag
// waves in the wind, painted as a pattern of dots.

class FlagLoadEffect extends PixelApplet {
    initEffect() {
        const res = this.intParam('res', 1, 1, 8);
        this.back = this.colorParam('backR', 'backG', 'backB', 0x000040);
        this.pattern = this.intParam('pattern', 7, 0, 7);
        this.speed = this.intParam('speed', 3, 1, 8);
        this.curve = this.intParam('curve', 3, 1, 5);
        this.wind = this.intParam('wind', 8, 0, 20);
        const name = this.fileParam('flagload', 'sample.gif');
        this.setBuffer(idiv(this.width, res), idiv(this.height, res));
        const pic = this.loadPixels(name, CLOTH_W, CLOTH_H);
        // Each cell the mean of the picture's pixels it covers.
        this.cells = this.picW === CLOTH_W && this.picH === CLOTH_H
            ? pic
            : scalePixelsSmooth(pic, this.picW, this.picH, CLOTH_W, CLOTH_H);
    }

    renderPixels() {
        this.drawCloth(this.cells, this.wind, this.speed, this.curve, this.pattern, this.back);
    }
}

effects.fxflagload = FlagLoadEffect;
