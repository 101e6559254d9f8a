// Waving flag from a picture: a 50 x 33 GIF or JPEG of the user's own flag
// waves in the wind, painted as a pattern of dots.

class FlagLoadEffect extends PixelApplet {
    initEffect() {
        this.initCloth();
        const pic = this.loadPixels(this.fileParam('flagload', 'sample.gif'), CLOTH_W, CLOTH_H);
        // Each cell the mean of the picture's pixels it covers.
        this.cells = this.picW === CLOTH_W && this.picH === CLOTH_H
            ? pic
            : scalePixelsSmooth(pic, this.picW, this.picH, CLOTH_W, CLOTH_H);
    }

    renderPixels() {
        this.drawCloth(this.cells);
    }
}

effects.fxflagload = FlagLoadEffect;
