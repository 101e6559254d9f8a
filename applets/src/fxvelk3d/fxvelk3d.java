import java.awt.image.BufferedImage;

/**
 * Velk 3D: a small real-time renderer of textured 3D objects with fifteen
 * render styles (texture, Gouraud, Phong and Gauss light maps, transparency,
 * liquid textures, mirror and environment mapping, particles, metal), a
 * background (black, a textured sphere round the viewer, or a colour), fog,
 * motion blur, projected shadows on walls, a mirror floor and light balls.
 * What is shown comes from a script: fxvelk3ds0 ("Objects") or fxvelk3ds1
 * ("Labyrinth").
 *
 * Meshes are float[9][]: rows x, y, z, u, v, nx, ny, nz per vertex (y points
 * down, z away from the viewer) and row 8 the triangle corner numbers.
 *
 * This file holds the settings, the set-up and the frame; mesh.java,
 * raster.java and walls.java beside it hold the rest of the class.
 */
public class fxvelk3d extends fxvelk {
    static final int PLAIN = 0;
    static final int GOURAUD = 1;
    static final int PHONG = 2;
    static final int GAUSS = 3;
    static final int TRANS_LIGHT = 4;
    static final int TRANS_MEDIUM = 5;
    static final int LIQUID = 6;
    static final int LIQUID_GOURAUD = 7;
    static final int LIQUID_PHONG = 8;
    static final int LIQUID_TRANS = 9;
    static final int MIRROR = 10;
    static final int PARTICLES = 11;
    static final int DARK = 12;
    static final int METAL = 13;
    static final int ENVIRONMENT = 14;
    // Internal styles: shadow marks and the walls.
    static final int SHADOW = 100;

    static final double NEAR = 8;

    // Textures 0..2, the light maps; all power-of-two squares.
    int[][] tex = new int[3][];
    int[] texSize = new int[3];
    // Their mip chains: smooth up close, even greys instead of moiré afar.
    int[][] texMip = new int[3][];
    int[] phong;
    int[] gauss;
    int mapSize = 128;

    // Parameters
    boolean interactive;
    int script;
    int shadowMode;
    boolean mirror;
    int lightBalls;
    int mainType;
    int mainRender;
    int mainTexture;
    double rotX;
    double rotY;
    double rotZ;
    double sheetX;
    double sheetY;
    int sheetNumX;
    int sheetNumY;
    double sheetAdd;
    double sheetH;
    double sheetPeriod1;
    double sheetPeriod2;
    int sheetFunction;
    boolean animLight;
    int childType;
    int childRender;
    int childTexture;
    int backType;
    int backRender;
    int backTexture;
    int backColor;
    boolean fog;
    double fogNear;
    double fogFar;
    boolean blurMotion;

    // Frame state
    int[] zbuf;
    byte[] surface;
    int[] marks;
    // Which drawing of a mesh or wall each pixel shows (0: the background),
    // and the drawing now under way; the outlines are smoothed by them.
    int[] owners;
    int owner;
    int stamp;
    int fogColor;
    double time;
    double lx;
    double ly;
    double lz;
    // Camera: world to view rotation (row-major) and position.
    double[] cam = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double camX;
    double camY;
    double camZ;
    double focal;
    // Mouse turning, for interactive mode.
    double dragX;
    double dragY;
    private int lastX = -1;
    private int lastY = -1;

    // Light balls: position and colour, set by the script.
    double[] ballX = new double[6];
    double[] ballY = new double[6];
    double[] ballZ = new double[6];
    int[] ballColor = {0xffe0a0, 0xa0c0ff, 0xffa0c0, 0xa0ffa0, 0xffffff, 0xffc060};
    int balls;

    // Background sphere directions, per pixel.
    private int[] skyU;
    private int[] skyV;
    private int[] wobble = new int[256];
    private Object scene;

    // Scratch arrays for vertices.
    private double[] vx = new double[0];
    private double[] vy;
    private double[] vz;
    private double[] vl;
    private double[] veu;
    private double[] vev;
    private double[] vf;

    private static final String[] STYLES = {
        "Plain texture", "Gouraud shading", "Phong shading", "Gaussian phong shading",
        "Transparent (light)", "Transparent (medium)", "Liquid texture", "Liquid gouraud shading",
        "Liquid phong shading", "Liquid transparent", "Reflects mirror view", "Particles",
        "Darker plain texture", "Metal shading", "Environment mapping",
    };

    protected void initEffect() {
        int rw = intParam("real_width", width, 16, 2048);
        int rh = intParam("real_height", height, 16, 2048);
        String[] texNames = {
            fileParam("texture0", "texture0.gif"), fileParam("texture1", "texture1.gif"),
            fileParam("texture2", "texture2.gif"),
        };
        String phongName = fileParam("phongmap", "phong.gif");
        String gaussName = fileParam("gaussmap", "gauss.gif");
        interactive = boolParam("interactive", true);
        script = choiceParam("script", new String[] {"Objects", "Labyrinth"}, 0);
        shadowMode = choiceParam("shadow", new String[] {"No", "Hires", "Lores"}, 0);
        mirror = boolParam("mirror", false);
        lightBalls = intParam("lightballs", 0, 0, 6);
        mainType = choiceParam("main_type", new String[] {"sphere", "sheet", "cone"}, 1);
        mainRender = choiceParam("main_render", STYLES, GOURAUD);
        mainTexture = intParam("main_texture", 0, 0, 2);
        rotX = doubleParam("rot_x", 0.3, -2, 2);
        rotY = doubleParam("rot_y", 0.5, -2, 2);
        rotZ = doubleParam("rot_z", 0.1, -2, 2);
        sheetX = doubleParam("sheet_x", 200, 1, 10000);
        sheetY = doubleParam("sheet_y", 200, 1, 10000);
        sheetNumX = intParam("sheet_numx", 16, 1, 64);
        sheetNumY = intParam("sheet_numy", 16, 1, 64);
        sheetAdd = doubleParam("sheet_add", 0.1, 0, 3.14);
        sheetH = doubleParam("sheet_h", 20, 0, 10000);
        sheetPeriod1 = doubleParam("sheet_period1", 1.5, -100, 100);
        sheetPeriod2 = doubleParam("sheet_period2", 1.5, -100, 100);
        sheetFunction = intParam("sheet_function", 2, 0, 2);
        animLight = boolParam("animlight", false);
        childType = choiceParam("child_type",
                new String[] {"Off", "Toroids", "Stretching spheres", "Cones"}, 2);
        childRender = choiceParam("child_render", STYLES, LIQUID_GOURAUD);
        childTexture = intParam("child_texture", 1, 0, 2);
        backType = choiceParam("back_type", new String[] {"black", "sphere", "colour"}, 1);
        backRender = choiceParam("back_render", STYLES, LIQUID_GOURAUD);
        backTexture = intParam("back_texture", 2, 0, 2);
        backColor = colorParam("back_r", "back_g", "back_b", 0x000000);
        fog = boolParam("fog", false);
        fogNear = intParam("fog_near", 200, 0, 1000) * 2;
        fogFar = intParam("fog_far", 800, 0, 1000) * 2;
        if (fogFar <= fogNear) {
            fogFar = fogNear + 1;
        }
        blurMotion = boolParam("blur_motion", false) && backType == 0;

        setBuffer(rw, rh);
        zbuf = new int[bw * bh];
        surface = new byte[bw * bh];
        marks = new int[bw * bh];
        owners = new int[bw * bh];
        focal = bw * 0.9;
        for (int i = 0; i < 3; i++) {
            tex[i] = loadTexture(texNames[i], i);
            texSize[i] = picW;
            texMip[i] = mipChain(tex[i], picW, picW);
        }
        phong = loadMap(phongName, false);
        gauss = loadMap(gaussName, true);
        for (int i = 0; i < 256; i++) {
            wobble[i] = (int) Math.round(Math.sin(i * Math.PI * 2 / 256) * 6);
        }
        fogColor = backType == 2 ? backColor : (backType == 1 ? average(tex[backTexture]) : 0);
        if (backType == 1) {
            buildSky();
        }
        if (script == 1) {
            scene = new fxvelk3ds1(this);
        } else {
            scene = new fxvelk3ds0(this);
        }
    }

    private static int average(int[] p) {
        long r = 0;
        long g = 0;
        long b = 0;
        for (int c : p) {
            r += (c >> 16) & 255;
            g += (c >> 8) & 255;
            b += c & 255;
        }
        int n = Math.max(1, p.length);
        return (int) ((r / n) << 16 | (g / n) << 8 | (b / n));
    }

    /** A texture as a 64 or 128 square; a drawn checker when the file is missing. */
    private int[] loadTexture(String name, int which) {
        BufferedImage bi = name == null ? null : loadImage(name);
        int size = bi != null && bi.getWidth() >= 128 && bi.getHeight() >= 128 ? 128 : 64;
        int[] p;
        if (bi != null) {
            int w = bi.getWidth();
            int h = bi.getHeight();
            int[] pic = bi.getRGB(0, 0, w, h, null, 0, w);
            for (int i = 0; i < pic.length; i++) {
                pic[i] &= 0xffffff;
            }
            // Averaged, not picked: a larger picture keeps its fine detail smooth.
            p = w == size && h == size ? pic : scalePixelsSmooth(pic, w, h, size, size);
        } else {
            p = new int[size * size];
            int[] colors = {0xd0d0e0, 0xc08040, 0xe04020};
            for (int y = 0; y < size; y++) {
                for (int x = 0; x < size; x++) {
                    boolean check = ((x / 16) + (y / 16)) % 2 == 0;
                    p[y * size + x] = check ? colors[which] : shade(colors[which], 120);
                }
            }
        }
        picW = size;
        return p;
    }

    /** A light map as brightness 0..255 in a 128 square; drawn when missing. */
    private int[] loadMap(String name, boolean gaussian) {
        BufferedImage bi = name == null ? null : loadImage(name);
        int s = mapSize;
        int[] m = new int[s * s];
        for (int y = 0; y < s; y++) {
            for (int x = 0; x < s; x++) {
                if (bi != null) {
                    m[y * s + x] = brightness(bi.getRGB(x * bi.getWidth() / s,
                            y * bi.getHeight() / s));
                } else {
                    double dx = (x - s / 2.0) / (s / 2.0);
                    double dy = (y - s / 2.0) / (s / 2.0);
                    double d = Math.sqrt(dx * dx + dy * dy);
                    double c = Math.max(0, 1 - d);
                    m[y * s + x] = (int) (gaussian ? 255 * Math.exp(-d * d * 4)
                                                   : 30 + 160 * c + 65 * Math.pow(c, 12));
                }
            }
        }
        return m;
    }

    /** Longitude and latitude of every pixel's view ray, for the background sphere. */
    private void buildSky() {
        skyU = new int[bw * bh];
        skyV = new int[bw * bh];
        int size = texSize[backTexture];
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                double dx = x - bw / 2.0;
                double dy = y - bh / 2.0;
                double dz = focal;
                double lon = Math.atan2(dx, dz) / (Math.PI * 2) + 0.5;
                double lat = Math.atan2(dy, Math.sqrt(dx * dx + dz * dz)) / Math.PI + 0.5;
                skyU[y * bw + x] = (int) (lon * size * 4 * 256);
                skyV[y * bw + x] = (int) (lat * size * 2 * 256);
            }
        }
    }

    // ------------------------------------------------------------------
    // Frame

    protected void renderPixels() {
        time = frameCount;
        if (interactive && mouseDown && mouseX >= 0) {
            if (lastX >= 0) {
                dragY += (mouseX - lastX) * 0.02;
                dragX += (mouseY - lastY) * 0.02;
            }
            lastX = mouseX;
            lastY = mouseY;
        } else {
            lastX = -1;
        }
        // The direction the light travels: from above, behind the viewer.
        if (animLight) {
            double a = time * 0.04;
            lx = Math.cos(a) * 0.8;
            ly = 0.6;
            lz = 0.4 + Math.sin(a) * 0.5;
        } else {
            lx = 0.5;
            ly = 0.6;
            lz = 0.6;
        }
        double ll = Math.sqrt(lx * lx + ly * ly + lz * lz);
        lx /= ll;
        ly /= ll;
        lz /= ll;
        balls = 0;
        stamp++;
        java.util.Arrays.fill(zbuf, 0);
        java.util.Arrays.fill(surface, (byte) 0);
        java.util.Arrays.fill(owners, 0);
        owner = 0;
        clearEdges();
        drawBackground();
        if (scene instanceof fxvelk3ds1) {
            ((fxvelk3ds1) scene).frame(time);
        } else {
            ((fxvelk3ds0) scene).frame(time);
        }
        smoothEdges(owners);
        drawBalls();
    }

    /**
     * The liquid wobble at p (in 1/256 of a table step), in 1/256 texel:
     * blended between the table's steps, so the waves bend the picture
     * smoothly instead of shifting it in whole texels.
     */
    int wobbleAt(int p) {
        int i = p >> 8;
        int f = p & 255;
        return wobble[i & 255] * (256 - f) + wobble[(i + 1) & 255] * f;
    }

    private void drawBackground() {
        if (backType == 2) {
            java.util.Arrays.fill(pixels, backColor);
            return;
        }
        if (backType == 0) {
            if (blurMotion) {
                // Motion blur: what was drawn fades away instead of vanishing.
                for (int i = 0; i < pixels.length; i++) {
                    pixels[i] = shade(pixels[i], 150);
                }
            } else {
                java.util.Arrays.fill(pixels, 0);
            }
            return;
        }
        int size = texSize[backTexture];
        int[] t = tex[backTexture];
        int[] mip = texMip[backTexture];
        int m = size - 1;
        int r = backRender;
        boolean liquid = r == LIQUID || r == LIQUID_GOURAUD || r == LIQUID_PHONG
                || r == LIQUID_TRANS;
        boolean shaded = r == GOURAUD || r == PHONG || r == GAUSS || r == LIQUID_GOURAUD
                || r == LIQUID_PHONG || r == METAL;
        int dim = r == TRANS_LIGHT || r == TRANS_MEDIUM || r == LIQUID_TRANS || r == DARK ? 150
                                                                                        : 256;
        int turn = (int) (time * 0.6 * 256);
        int ph = (int) time * 3;
        for (int y = 0; y < bh; y++) {
            int light = shaded ? 110 + (int) (146 * Math.sin(Math.PI * (y + 0.5) / bh)) : dim;
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                int su = skyU[i] + turn;
                int sv = skyV[i];
                if (liquid) {
                    su += wobbleAt(sv * 4 + (ph << 8));
                    sv += wobbleAt(su * 4 + (ph << 8));
                }
                int c;
                if (r == PARTICLES) {
                    int u = su >> 8;
                    int v = sv >> 8;
                    c = ((u ^ v) & 7) == 0 ? t[(v & m) * size + (u & m)] : 0;
                } else {
                    // The sky is seen larger than its texels: blended, not blocky.
                    c = mipWrap(mip, su, sv, 0);
                }
                pixels[i] = light == 256 ? c : shade(c, light);
            }
        }
    }

    // The class goes on in mesh.java (object files and shapes), raster.java
    // (objects to triangles to pixels, in every render style) and walls.java
    // (walls, shadows and light balls) beside this file. The build joins
    // them into one source: VELK3D stays the class files publishing copies.
}
