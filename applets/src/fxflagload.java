/**
 * Waving flag from a picture: a 50 x 33 GIF or JPEG of the user's own flag
 * waves in the wind, painted as a pattern of dots.
 */
public class fxflagload extends fxvelk {
    private int[] cells;

    protected void initEffect() {
        initCloth();
        int[] pic = loadPixels(fileParam("flagload", "sample.gif"), CLOTH_W, CLOTH_H);
        // Each cell the mean of the picture's pixels it covers.
        cells = picW == CLOTH_W && picH == CLOTH_H
                ? pic
                : scalePixelsSmooth(pic, picW, picH, CLOTH_W, CLOTH_H);
    }

    protected void renderPixels() {
        drawCloth(cells);
    }
}
