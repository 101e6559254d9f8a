/**
 * Voxel landscape: a flight over hills. A height map (made up with the
 * chosen roughness, or read from a grey picture) is drawn column by column
 * from near to far; slopes away from the sun are shaded, and the distance
 * fades into the sky colour.
 */
public class fxvoxel extends fxvelk {
    private static final int SIZE = 256;

    private int[] heights;
    private int[] heightMip;
    private int[] colorMip;
    private int sky;
    private int depth;
    private int[] ybuf;
    private double camX;
    private double camY;
    private double heading;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        int shadow = intParam("shadow", 20, 0, 1000);
        int roughness = intParam("roughness", 120, 1, 1000);
        int pal = intParam("numpal", 3, 0, 27);
        sky = colorParam("backr", "backg", "backb", 0x78aaff);
        depth = 160 + intParam("horizon", 100, 0, 500);
        String map = fileParam("mapimg", null);
        setNetscapeFix(boolParam("fixnetscape", false));
        setBuffer(width / res, height / res);
        ybuf = new int[bw];

        heights = null;
        if (map != null) {
            int[] pic = loadImageHeights(map);
            if (pic != null) {
                heights = pic;
            }
        }
        if (heights == null) {
            heights = fractalMap(roughness);
        }
        int[] palette = palette(pal);
        // Colour by height, darkened on slopes facing away from the sun.
        int[] colors = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                int h = heights[y * SIZE + x];
                int hn = heights[((y + 1) & 255) * SIZE + ((x + 1) & 255)];
                int l = 256 + (h - hn) * shadow;
                colors[y * SIZE + x] = shade(palette[h], l < 40 ? 40 : (l > 400 ? 400 : l));
            }
        }
        // The far hills are drawn from the map's halvings, the near ones
        // smoothly between its points.
        heightMip = greyMipChain(heights, SIZE, SIZE);
        colorMip = mipChain(colors, SIZE, SIZE);
    }

    private int[] loadImageHeights(String name) {
        java.awt.image.BufferedImage bi = loadImage(name);
        if (bi == null) {
            return null;
        }
        int[] h = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                int c = bi.getRGB(x * bi.getWidth() / SIZE, y * bi.getHeight() / SIZE);
                h[y * SIZE + x] = brightness(c);
            }
        }
        return h;
    }

    /** Diamond-square height map; roughness scales the random bumps. */
    private static int[] fractalMap(int roughness) {
        double[] m = new double[SIZE * SIZE];
        java.util.Random rnd = new java.util.Random(1998);
        double amp = 256;
        double rough = roughness / 100.0 * 0.5;
        for (int step = SIZE; step > 1; step /= 2) {
            int half = step / 2;
            for (int y = 0; y < SIZE; y += step) {
                for (int x = 0; x < SIZE; x += step) {
                    double a = m[y * SIZE + x];
                    double b = m[y * SIZE + ((x + step) & 255)];
                    double c = m[((y + step) & 255) * SIZE + x];
                    double d = m[((y + step) & 255) * SIZE + ((x + step) & 255)];
                    m[(y + half) * SIZE + x + half] = (a + b + c + d) / 4
                            + (rnd.nextDouble() - 0.5) * amp;
                }
            }
            for (int y = 0; y < SIZE; y += half) {
                for (int x = (y / half % 2 == 0) ? half : 0; x < SIZE; x += step) {
                    double sum = m[((y - half) & 255) * SIZE + x] + m[((y + half) & 255) * SIZE + x]
                            + m[y * SIZE + ((x - half) & 255)] + m[y * SIZE + ((x + half) & 255)];
                    m[y * SIZE + x] = sum / 4 + (rnd.nextDouble() - 0.5) * amp;
                }
            }
            amp *= rough;
        }
        double lo = Double.MAX_VALUE;
        double hi = -Double.MAX_VALUE;
        for (double v : m) {
            lo = Math.min(lo, v);
            hi = Math.max(hi, v);
        }
        int[] h = new int[SIZE * SIZE];
        for (int i = 0; i < h.length; i++) {
            h[i] = (int) ((m[i] - lo) * 255 / Math.max(1e-9, hi - lo));
        }
        // One blur pass rounds off single spikes.
        int[] s = new int[SIZE * SIZE];
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                s[y * SIZE + x] = (h[y * SIZE + x] * 4 + h[y * SIZE + ((x + 1) & 255)]
                        + h[y * SIZE + ((x - 1) & 255)] + h[((y + 1) & 255) * SIZE + x]
                        + h[((y - 1) & 255) * SIZE + x]) / 8;
            }
        }
        return s;
    }

    /** The 28 landscape palettes, from the valleys' colour to the peaks'. */
    private static int[] palette(int n) {
        int[][] keys = {
            {0x205020, 0x60a040, 0xa08050, 0xffffff}, // 0: meadows to snow
            {0x800000, 0x0000c0}, {0xff8000, 0x00a000}, {0x008000, 0x0040ff},
            {0x0030c0, 0x00c000}, {0x00a000, 0xc00000}, {0x0030c0, 0xd00000},
            {0x403000, 0xffff00}, {0xc0c000, 0x0030c0}, {0x300040, 0xc040ff},
            {0x300000, 0xff2020}, {0x8000c0, 0x20c020}, {0xff80c0, 0x008000},
            {0x000040, 0x4080ff}, {0x002040, 0xa0d0ff}, {0x004060, 0x80ffff},
            {0x002000, 0x40ff40}, {0x103010, 0xc0ffa0}, {0x202020, 0xf0f0f0},
            {0x0020c0, 0xffff40}, {0x606000, 0xffffc0}, {0x40c0ff, 0xc00000},
            {0x00a000, 0xa000c0}, {0x600000, 0xffa0a0}, {0x400060, 0xffc0ff},
            {0x404040, 0xc0c0c0}, {0x101010, 0xffffff}, {0x505060, 0xe0e0ff},
        };
        return gradient(keys[Math.max(0, Math.min(keys.length - 1, n))]);
    }

    protected void renderPixels() {
        heading += 0.004;
        double dirX = Math.sin(heading);
        double dirY = -Math.cos(heading);
        camX += dirX * 1.2;
        camY += dirY * 1.2;
        int ground = heights[((int) camY & 255) * SIZE + ((int) camX & 255)];
        double camH = Math.max(ground + 30, 240);
        int horizonLine = bh / 4;
        double scale = bh * 0.25;
        // Sky with a light haze near the horizon.
        int haze = mix(sky, 0xffffff, 90);
        for (int y = 0; y < bh; y++) {
            int c = y < horizonLine ? mix(sky, haze, y * 256 / Math.max(1, horizonLine)) : haze;
            java.util.Arrays.fill(pixels, y * bw, y * bw + bw, c);
        }
        java.util.Arrays.fill(ybuf, bh);
        double px = -dirY;
        double py = dirX;
        for (double z = 1; z < depth; z += 1 + z * 0.012) {
            // The row of map points at distance z, left to right on screen.
            double lx = camX + dirX * z - px * z;
            double ly = camY + dirY * z - py * z;
            double stepX = px * 2 * z / bw;
            double stepY = py * 2 * z / bw;
            int fog = (int) (z * 256 / depth);
            // The map's points a pixel spans: across the row, or to the next row.
            int lod = mipLod((int) (Math.max(2 * z / bw, 1 + z * 0.012) * 256));
            // Map places in 1/65536 point, the start brought into the map.
            int mx = (int) ((lx - Math.floor(lx / SIZE) * SIZE) * 65536);
            int my = (int) ((ly - Math.floor(ly / SIZE) * SIZE) * 65536);
            int sx = (int) (stepX * 65536);
            int sy = (int) (stepY * 65536);
            for (int x = 0; x < bw; x++) {
                int mu = (mx + x * sx) >> 8;
                int mv = (my + x * sy) >> 8;
                int hgt = greyMipWrap(heightMip, mu, mv, lod);
                int top = (int) ((camH - hgt / 128.0) * scale / z) + horizonLine;
                if (top < ybuf[x]) {
                    int c = mix(mipWrap(colorMip, mu, mv, lod), haze, fog);
                    int from = top < 0 ? 0 : top;
                    for (int y = from; y < ybuf[x]; y++) {
                        pixels[y * bw + x] = c;
                    }
                    ybuf[x] = from;
                }
            }
        }
    }
}
