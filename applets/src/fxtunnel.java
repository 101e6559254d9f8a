/**
 * Tunnel: the picture is wrapped round the inside of an endless tube seen
 * from within; moving through the tube or turning it scrolls the picture.
 * Effect 2 twists the tube into a wormhole.
 */
public class fxtunnel extends fxvelk {
    private int[] mip;
    private int tw;
    private int th;
    private int[] mapU;
    private int[] mapV;
    private int[] mapLod;
    private int[] light;
    private int du;
    private int dv;
    private int u0;
    private int v0;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        String name = fileParam("image", "sample.jpg");
        int startX = intParam("startx", 100, 0, 200);
        int startY = intParam("starty", 100, 0, 200);
        int texW = intParam("textw", 256, 1, 4096);
        int texH = intParam("texth", 256, 1, 4096);
        int coneX = intParam("conex", 215, 1, 100000);
        int coneY = intParam("coney", 150, 1, 100000);
        int coneZ = intParam("conez", 1200, 1, 1000000);
        int movement = intParam("movement", 5, 0, 8);
        int effect = intParam("effect", 1, 1, 2);

        setBuffer(width / res, height / res);
        int[] pic = loadPixels(name, texW, texH);
        // The tube wraps the picture with bit masks: power-of-two sides.
        tw = pow2(texW);
        th = pow2(texH);
        mip = mipChain(tw == picW && th == picH ? pic : scalePixelsSmooth(pic, picW, picH, tw, th),
                tw, th);

        // Start: where the far end of the tube lies, 100 = the middle.
        double cx = bw * startX / 200.0;
        double cy = bh * startY / 200.0;
        int n = bw * bh;
        mapU = new int[n];
        mapV = new int[n];
        mapLod = new int[n];
        light = new int[n];
        double[] au = new double[n];
        double[] av = new double[n];
        double unit = Math.max(bw, bh) / 320.0;
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                // The aspect ratio makes the tube wider than high (or not).
                double dx = (x - cx) * 215.0 / coneX / unit;
                double dy = (y - cy) * 150.0 / coneY / unit;
                double r = Math.sqrt(dx * dx + dy * dy) + 0.5;
                double depth = coneZ * 32.0 / r;
                double a = (Math.atan2(dy, dx) / (Math.PI * 2) + 0.5) * tw;
                if (effect == 2) {
                    // Wormhole: the walls spiral into the distance.
                    a += depth * 0.5;
                }
                au[i] = a;
                av[i] = depth;
                // In 1/256 texel, within one turn of the texture.
                mapU[i] = (int) ((a - Math.floor(a / tw) * tw) * 256);
                mapV[i] = (int) ((depth - Math.floor(depth / th) * th) * 256);
                int l = (int) (r * 256 / 90);
                light[i] = l > 256 ? 256 : l;
            }
        }
        lodFromSteps(mapLod, au, av, bw, bh, tw);
        if (movement == 0) {
            movement = 5;
        }
        boolean advance = movement == 1 || movement == 5 || movement == 6;
        boolean back = movement == 2 || movement == 7 || movement == 8;
        boolean clockwise = movement == 4 || movement == 5 || movement == 7;
        boolean anti = movement == 3 || movement == 6 || movement == 8;
        dv = advance ? 3 : (back ? -3 : 0);
        du = clockwise ? 1 : (anti ? -1 : 0);
    }

    private static int pow2(int v) {
        int p = 1;
        while (p * 2 <= v && p < 4096) {
            p *= 2;
        }
        return p;
    }

    protected void renderPixels() {
        u0 = (u0 + du) & (tw - 1);
        v0 = (v0 + dv) & (th - 1);
        int su = u0 << 8;
        int sv = v0 << 8;
        int n = bw * bh;
        for (int i = 0; i < n; i++) {
            int c = mipWrap(mip, mapU[i] + su, mapV[i] + sv, mapLod[i]);
            int l = light[i];
            pixels[i] = l >= 256 ? c : shade(c, l);
        }
    }
}
