/**
 * Hue rotation: the colours of the picture turn round the colour circle
 * while brightness and saturation stay; red becomes yellow, green, blue...
 */
public class fxhuerot extends fxvelk {
    private int[] image;
    private int shift;
    private int hue;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        shift = intParam("hueshift", 20, 0, 1000);
        setBuffer(width / res, height / res);
        image = loadBufferPixels(name);
    }

    protected void renderPixels() {
        // hueshift is the speed: a thousandth of a turn per frame each.
        hue += shift;
        double a = (hue % 1000) * Math.PI * 2 / 1000.0;
        // Rotation about the grey axis of the RGB cube keeps the brightness.
        double c = Math.cos(a);
        double s = Math.sin(a);
        double k = (1 - c) / 3;
        double r3 = Math.sqrt(1 / 3.0) * s;
        int m00 = (int) ((c + k) * 1024);
        int m01 = (int) ((k - r3) * 1024);
        int m02 = (int) ((k + r3) * 1024);
        int m10 = m02;
        int m11 = m00;
        int m12 = m01;
        int m20 = m01;
        int m21 = m02;
        int m22 = m00;
        int n = bw * bh;
        for (int i = 0; i < n; i++) {
            int p = image[i];
            int r = (p >> 16) & 255;
            int g = (p >> 8) & 255;
            int b = p & 255;
            int nr = (r * m00 + g * m01 + b * m02) >> 10;
            int ng = (r * m10 + g * m11 + b * m12) >> 10;
            int nb = (r * m20 + g * m21 + b * m22) >> 10;
            nr = nr < 0 ? 0 : (nr > 255 ? 255 : nr);
            ng = ng < 0 ? 0 : (ng > 255 ? 255 : ng);
            nb = nb < 0 ? 0 : (nb > 255 ? 255 : nb);
            pixels[i] = (nr << 16) | (ng << 8) | nb;
        }
    }
}
