/**
 * Deform: two round waves spread from two wandering centres across the
 * picture; where they meet they push the picture about.
 */
public class fxdeform extends fxvelk {
    private int[] image;
    private int[] wave;
    private int waveLen;
    private int[] dist;
    private int factor;
    private int speed;
    private int xv1;
    private int yv1;
    private int xv2;
    private int yv2;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        int value = intParam("distval", 120, 0, 500);
        factor = intParam("dfact", 12, 1, 100);
        speed = intParam("dspeed", 8, 1, 50);
        setBuffer(width / res, height / res);
        int offset = intParam("doffset", bw * res, 1, 100000);
        xv1 = intParam("xv1", 5, 1, 19);
        yv1 = intParam("yv1", 7, 1, 19);
        xv2 = intParam("xv2", 13, 1, 19);
        yv2 = intParam("yv2", 11, 1, 19);
        image = loadBufferPixels(name);

        // Distances from a centre, for any offset within the picture.
        int dw = bw * 2;
        dist = new int[dw * bh * 2];
        // The value picks the kind of wave: how many crests per distance.
        double perPixel = (value + 8) * 64.0 / offset;
        for (int y = 0; y < bh * 2; y++) {
            for (int x = 0; x < dw; x++) {
                double dx = x - bw;
                double dy = y - bh;
                dist[y * dw + x] = (int) (Math.sqrt(dx * dx + dy * dy) * perPixel);
            }
        }
        waveLen = 1024;
        wave = new int[waveLen];
        for (int i = 0; i < waveLen; i++) {
            wave[i] = (int) Math.round(Math.sin(i * Math.PI * 2 / waveLen) * factor * 16);
        }
    }

    protected void renderPixels() {
        double t = frameCount * 0.01;
        int c1x = (int) (bw / 2.0 + Math.sin(t * xv1) * bw * 0.35);
        int c1y = (int) (bh / 2.0 + Math.cos(t * yv1) * bh * 0.35);
        int c2x = (int) (bw / 2.0 + Math.cos(t * xv2 * 0.7) * bw * 0.35);
        int c2y = (int) (bh / 2.0 + Math.sin(t * yv2 * 0.7) * bh * 0.35);
        int ph = frameCount * speed * 4;
        int dw = bw * 2;
        int i = 0;
        for (int y = 0; y < bh; y++) {
            int r1 = (y - c1y + bh) * dw - c1x + bw;
            int r2 = (y - c2y + bh) * dw - c2x + bw;
            for (int x = 0; x < bw; x++, i++) {
                int a = wave[(dist[r1 + x] - ph) & 1023];
                int b = wave[(dist[r2 + x] + ph) & 1023];
                int sx = x + ((a + b) >> 5);
                int sy = y + ((a - b) >> 5);
                sx = sx < 0 ? 0 : (sx >= bw ? bw - 1 : sx);
                sy = sy < 0 ? 0 : (sy >= bh ? bh - 1 : sy);
                pixels[i] = image[sy * bw + sx];
            }
        }
    }
}
