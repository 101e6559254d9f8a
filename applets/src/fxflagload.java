/**
 * Waving flag from a picture: a 50 x 33 GIF or JPEG of the user's own flag
 * waves in the wind, painted as a pattern of dots.
 */
public class fxflagload extends fxvelk {
    private int[] cells;
    private int back;
    private int pattern;
    private int speed;
    private int curve;
    private int wind;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        back = colorParam("backR", "backG", "backB", 0x000040);
        pattern = intParam("pattern", 7, 0, 7);
        speed = intParam("speed", 3, 1, 8);
        curve = intParam("curve", 3, 1, 5);
        wind = intParam("wind", 8, 0, 20);
        String name = fileParam("flagload", "sample.gif");
        setBuffer(width / res, height / res);
        int[] pic = loadPixels(name, CLOTH_W, CLOTH_H);
        // Each cell the mean of the picture's pixels it covers.
        cells = picW == CLOTH_W && picH == CLOTH_H
                ? pic
                : scalePixelsSmooth(pic, picW, picH, CLOTH_W, CLOTH_H);
    }

    protected void renderPixels() {
        drawCloth(cells, wind, speed, curve, pattern, back);
    }
}
