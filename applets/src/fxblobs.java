/**
 * Blobs: light balls drift around; their light adds up, and where the sum
 * passes the top of the palette it starts again, which draws interference
 * rings between the balls.
 */
public class fxblobs extends fxvelk {
    private fxblob[] blobs;
    private int intensity;
    private int scaleX;
    private int scaleY;
    private boolean sine;
    private boolean star;
    private int[] palette;
    private int radius2;

    protected void initEffect() {
        int res = intParam("res", 2, 1, 8);
        int n = intParam("nblobs", 4, 1, 8);
        int minSpeed = intParam("minspeed", 12, 1, 15);
        intensity = intParam("bval1", 210, 1, 100000);
        // J and K: 35600 is a round ball; larger values make it wider or taller.
        scaleX = (int) (256L * 35600 / intParam("bval2", 35600, 100, 10000000));
        scaleY = (int) (256L * 35600 / intParam("bval3", 35600, 100, 10000000));
        int pal = intParam("numpal", 1, 1, 6);
        sine = boolParam("sinemode", false);
        star = boolParam("starshape", false);
        boolean negative = boolParam("negative", false);
        setNetscapeFix(boolParam("fixnetscape", false));

        setBuffer(width / res, height / res);
        int m = Math.min(bw, bh);
        radius2 = Math.max(4, m * m / 25);
        java.util.Random rnd = new java.util.Random(7);
        blobs = new fxblob[n];
        for (int i = 0; i < n; i++) {
            blobs[i] = new fxblob(bw, bh, minSpeed, rnd);
        }
        // Light beyond the brightest colour mirrors back down the palette, so
        // overlapping balls draw rings instead of a flat white area.
        int[] ramp = makePalette(pal);
        palette = new int[512];
        for (int i = 0; i < 256; i++) {
            int c = negative ? ~ramp[i] & 0xffffff : ramp[i];
            palette[i] = c;
            palette[511 - i] = c;
        }
    }

    private static int[] makePalette(int n) {
        switch (n) {
            case 2:
                return gradient(new int[] {0x000000, 0x002080, 0x00a0ff, 0xc0ffff, 0xffffff});
            case 3:
                return gradient(new int[] {0x000000, 0x004010, 0x20c040, 0xc0ff80, 0xffffff});
            case 4:
                return gradient(new int[] {0x000000, 0x8000c0, 0xff0040, 0xffc000, 0x40ff40,
                    0x00c0ff, 0xffffff});
            case 5:
                return gradient(new int[] {0x000000, 0x400060, 0xc04080, 0xffc060, 0xffffe0});
            case 6:
                return gradient(new int[] {0x000000, 0x505060, 0xa0a0b0, 0xffffff});
            default:
                return gradient(new int[] {0x000000, 0x600000, 0xe04000, 0xffd000, 0xffffff});
        }
    }

    protected void renderPixels() {
        int n = blobs.length;
        for (int b = 0; b < n; b++) {
            blobs[b].move(bw, bh, sine, frameCount);
            blobs[b].distances(scaleX, scaleY);
        }
        int i = 0;
        int r2 = radius2;
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++, i++) {
                int sum = 0;
                for (int b = 0; b < n; b++) {
                    fxblob bl = blobs[b];
                    int d = bl.dx2[x] + bl.dy2[y];
                    if (star) {
                        // Light falls off faster off the axes: a four-pointed star.
                        int dx = (int) (x - bl.x);
                        int dy = (int) (y - bl.y);
                        d += Math.abs(dx * dy) * 3;
                    }
                    sum += intensity * r2 / (d + r2);
                }
                pixels[i] = palette[sum & 511];
            }
        }
    }
}
