/**
 * Lake: the picture stands on the shore and is mirrored in the water below
 * it; waves running towards the viewer shift each mirrored row, more strongly
 * near the viewer, and the wind rises and falls.
 */
public class fxlake extends fxvelk {
    private int[] image;
    private int ih;
    private int waveSpeed;
    private int perspective;
    private int farWaving;
    private int wind;
    private int windVar;
    private int windMin;
    private int windMax;
    private double phase;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        waveSpeed = intParam("wavspeed", 20, 1, 200);
        perspective = intParam("perspective", 30, 1, 100);
        farWaving = intParam("farwaving", 500, 1, 10000);
        wind = intParam("wind", 10, 0, 20);
        windVar = intParam("windvarval", 20, 0, 200);
        windMin = intParam("windvarmin", 5, 0, 20);
        windMax = intParam("windvarmax", 15, 0, 20);
        if (windMax < windMin) {
            int t = windMax;
            windMax = windMin;
            windMin = t;
        }
        setBuffer(width / res, height / res);
        ih = Math.max(1, bh / 2);
        int[] pic = loadPixels(name, bw, ih);
        image = picW == bw && picH == ih ? pic : scalePixels(pic, picW, picH, bw, ih);
    }

    protected void renderPixels() {
        System.arraycopy(image, 0, pixels, 0, bw * ih);
        double strength = wind;
        if (windVar > 0) {
            // The wind swings about its intensity, within the variation limits.
            double s = Math.sin(frameCount * windVar * 0.0005);
            strength = Math.max(windMin, Math.min(windMax, wind + (windMax - windMin) / 2.0 * s));
        }
        phase += waveSpeed * 0.01;
        int rh = bh - ih;
        for (int k = 0; k < rh; k++) {
            // d: 0 at the horizon, 1 at the viewer.
            double d = (k + 1.0) / rh;
            double amp = strength * 0.12 * (farWaving / 1000.0 * (1 - d) + 2.5 * d);
            // Waves look denser towards the horizon.
            double a = phase - 60.0 * Math.log(k + perspective * 0.5) * (1 + perspective / 50.0);
            int sy = ih - 1 - k + (int) Math.round(amp * Math.sin(a));
            int sx = (int) Math.round(amp * 0.7 * Math.cos(a * 1.3 + k * 0.05));
            sy = sy < 0 ? 0 : (sy >= ih ? ih - 1 : sy);
            int src = sy * bw;
            int dst = (ih + k) * bw;
            int dark = 200 - (int) (40 * d);
            for (int x = 0; x < bw; x++) {
                int xs = x + sx;
                xs = xs < 0 ? 0 : (xs >= bw ? bw - 1 : xs);
                int c = image[src + xs];
                // Water is darker and a little blue.
                pixels[dst + x] = mix(shade(c, dark), 0x103060, 40);
            }
        }
    }
}
