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
        int[] p = new int[size * size];
        if (bi != null) {
            for (int y = 0; y < size; y++) {
                for (int x = 0; x < size; x++) {
                    p[y * size + x] = bi.getRGB(x * bi.getWidth() / size,
                            y * bi.getHeight() / size) & 0xffffff;
                }
            }
        } else {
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
    // Meshes

    /** Reads an .exc object beside the page; a sphere when it cannot be read. */
    float[][] loadMesh(String name) {
        String text = loadText(name);
        float[][] m = text == null ? null : parseMesh(text);
        return m != null ? m : sphereMesh(10, 14);
    }

    static float[][] parseMesh(String text) {
        java.util.ArrayList<float[]> v = new java.util.ArrayList<float[]>();
        java.util.ArrayList<int[]> f = new java.util.ArrayList<int[]>();
        String[] lines = text.split("\n");
        for (String raw : lines) {
            String[] p = raw.trim().split("\\s+");
            try {
                if (p[0].equals("v") && p.length >= 6 && v.size() < 60000) {
                    v.add(new float[] {Float.parseFloat(p[1]), Float.parseFloat(p[2]),
                        Float.parseFloat(p[3]), Float.parseFloat(p[4]), Float.parseFloat(p[5])});
                } else if (p[0].equals("f") && p.length >= 4 && f.size() < 120000) {
                    f.add(new int[] {Integer.parseInt(p[1]), Integer.parseInt(p[2]),
                        Integer.parseInt(p[3])});
                }
            } catch (NumberFormatException e) {
                // skip a broken line
            }
        }
        int n = v.size();
        java.util.ArrayList<int[]> good = new java.util.ArrayList<int[]>();
        for (int[] t : f) {
            if (t[0] >= 0 && t[0] < n && t[1] >= 0 && t[1] < n && t[2] >= 0 && t[2] < n) {
                good.add(t);
            }
        }
        if (n == 0 || good.isEmpty()) {
            return null;
        }
        float[][] m = new float[9][];
        for (int r = 0; r < 8; r++) {
            m[r] = new float[n];
        }
        for (int i = 0; i < n; i++) {
            for (int r = 0; r < 5; r++) {
                m[r][i] = v.get(i)[r];
            }
        }
        m[8] = new float[good.size() * 3];
        for (int i = 0; i < good.size(); i++) {
            for (int k = 0; k < 3; k++) {
                m[8][i * 3 + k] = good.get(i)[k];
            }
        }
        normals(m);
        return m;
    }

    /** Vertex normals: the average of the faces round each vertex. */
    static void normals(float[][] m) {
        int n = m[0].length;
        java.util.Arrays.fill(m[5], 0);
        java.util.Arrays.fill(m[6], 0);
        java.util.Arrays.fill(m[7], 0);
        float[] t = m[8];
        for (int i = 0; i + 2 < t.length; i += 3) {
            int a = (int) t[i];
            int b = (int) t[i + 1];
            int c = (int) t[i + 2];
            float ux = m[0][b] - m[0][a];
            float uy = m[1][b] - m[1][a];
            float uz = m[2][b] - m[2][a];
            float wx = m[0][c] - m[0][a];
            float wy = m[1][c] - m[1][a];
            float wz = m[2][c] - m[2][a];
            float nx = uy * wz - uz * wy;
            float ny = uz * wx - ux * wz;
            float nz = ux * wy - uy * wx;
            for (int k = 0; k < 3; k++) {
                int q = (int) t[i + k];
                m[5][q] += nx;
                m[6][q] += ny;
                m[7][q] += nz;
            }
        }
        for (int i = 0; i < n; i++) {
            float l = (float) Math.sqrt(m[5][i] * m[5][i] + m[6][i] * m[6][i] + m[7][i] * m[7][i]);
            if (l > 0) {
                m[5][i] /= l;
                m[6][i] /= l;
                m[7][i] /= l;
            }
        }
    }

    static float[][] sphereMesh(int rings, int segments) {
        int row = segments + 1;
        int n = (rings + 1) * row;
        float[][] m = new float[9][];
        for (int r = 0; r < 8; r++) {
            m[r] = new float[n];
        }
        for (int r = 0; r <= rings; r++) {
            double ph = r * Math.PI / rings;
            for (int s = 0; s <= segments; s++) {
                double th = s * Math.PI * 2 / segments;
                int i = r * row + s;
                m[0][i] = (float) (Math.sin(ph) * Math.cos(th));
                m[1][i] = (float) -Math.cos(ph);
                m[2][i] = (float) (Math.sin(ph) * Math.sin(th));
                m[3][i] = s / (float) segments;
                m[4][i] = r / (float) rings;
            }
        }
        float[] t = new float[rings * segments * 6];
        int k = 0;
        for (int r = 0; r < rings; r++) {
            for (int s = 0; s < segments; s++) {
                int a = r * row + s;
                int b = a + row;
                t[k++] = a;
                t[k++] = b;
                t[k++] = a + 1;
                t[k++] = a + 1;
                t[k++] = b;
                t[k++] = b + 1;
            }
        }
        m[8] = t;
        normals(m);
        return m;
    }

    /** A torus of ring radius 1 and tube radius `tube`. */
    static float[][] torusMesh(int rings, int sides, double tube) {
        int n = (rings + 1) * (sides + 1);
        float[][] m = new float[9][];
        for (int r = 0; r < 8; r++) {
            m[r] = new float[n];
        }
        for (int i = 0; i <= rings; i++) {
            double a = i * Math.PI * 2 / rings;
            for (int j = 0; j <= sides; j++) {
                double b = j * Math.PI * 2 / sides;
                int q = i * (sides + 1) + j;
                double rr = 1 + tube * Math.cos(b);
                m[0][q] = (float) (rr * Math.cos(a));
                m[1][q] = (float) (tube * Math.sin(b));
                m[2][q] = (float) (rr * Math.sin(a));
                m[3][q] = i / (float) rings;
                m[4][q] = j / (float) sides;
            }
        }
        float[] t = new float[rings * sides * 6];
        int k = 0;
        for (int i = 0; i < rings; i++) {
            for (int j = 0; j < sides; j++) {
                int a = i * (sides + 1) + j;
                int b = a + sides + 1;
                t[k++] = a;
                t[k++] = a + 1;
                t[k++] = b;
                t[k++] = a + 1;
                t[k++] = b + 1;
                t[k++] = b;
            }
        }
        m[8] = t;
        normals(m);
        // This winding points the normals inwards; turn them.
        for (int i = 0; i < n; i++) {
            m[5][i] = -m[5][i];
            m[6][i] = -m[6][i];
            m[7][i] = -m[7][i];
        }
        for (int i = 0; i < t.length; i += 3) {
            float x = t[i + 1];
            t[i + 1] = t[i + 2];
            t[i + 2] = x;
        }
        normals(m);
        return m;
    }

    /** A flat grid in x and z, -1..1, to be waved by the script. */
    static float[][] gridMesh(int nx, int nz) {
        int n = (nx + 1) * (nz + 1);
        float[][] m = new float[9][];
        for (int r = 0; r < 8; r++) {
            m[r] = new float[n];
        }
        for (int j = 0; j <= nz; j++) {
            for (int i = 0; i <= nx; i++) {
                int q = j * (nx + 1) + i;
                m[0][q] = i * 2f / nx - 1;
                m[2][q] = j * 2f / nz - 1;
                m[3][q] = i / (float) nx;
                m[4][q] = j / (float) nz;
            }
        }
        float[] t = new float[nx * nz * 6];
        int k = 0;
        for (int j = 0; j < nz; j++) {
            for (int i = 0; i < nx; i++) {
                int a = j * (nx + 1) + i;
                int b = a + nx + 1;
                t[k++] = a;
                t[k++] = b;
                t[k++] = a + 1;
                t[k++] = a + 1;
                t[k++] = b;
                t[k++] = b + 1;
            }
        }
        m[8] = t;
        normals(m);
        return m;
    }

    // ------------------------------------------------------------------
    // Transforms

    /** Rotation about x, then y, then z, scaled per axis, then moved. */
    static double[] model(double ax, double ay, double az, double sx, double sy, double sz,
            double tx, double ty, double tz) {
        double ca = Math.cos(ax);
        double sa = Math.sin(ax);
        double cb = Math.cos(ay);
        double sb = Math.sin(ay);
        double cc = Math.cos(az);
        double sc = Math.sin(az);
        // R = Rz * Ry * Rx
        double[] r = {
            cc * cb, cc * sb * sa - sc * ca, cc * sb * ca + sc * sa,
            sc * cb, sc * sb * sa + cc * ca, sc * sb * ca - cc * sa,
            -sb, cb * sa, cb * ca,
        };
        return new double[] {
            r[0] * sx, r[1] * sy, r[2] * sz, r[3] * sx, r[4] * sy, r[5] * sz,
            r[6] * sx, r[7] * sy, r[8] * sz, tx, ty, tz,
        };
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
                int u = (skyU[i] + turn) >> 8;
                int v = skyV[i] >> 8;
                if (liquid) {
                    u += wobble[(v * 4 + ph) & 255];
                    v += wobble[(u * 4 + ph) & 255];
                }
                int c = t[(v & m) * size + (u & m)];
                if (r == PARTICLES) {
                    c = ((u ^ v) & 7) == 0 ? c : 0;
                }
                pixels[i] = light == 256 ? c : shade(c, light);
            }
        }
    }

    // ------------------------------------------------------------------
    // Drawing objects

    private void ensureScratch(int n) {
        if (vx.length < n) {
            vx = new double[n];
            vy = new double[n];
            vz = new double[n];
            vl = new double[n];
            veu = new double[n];
            vev = new double[n];
            vf = new double[n];
        }
    }

    /** World point to view space, into out[0..2]. */
    void toView(double x, double y, double z, double[] out) {
        double dx = x - camX;
        double dy = y - camY;
        double dz = z - camZ;
        out[0] = cam[0] * dx + cam[1] * dy + cam[2] * dz;
        out[1] = cam[3] * dx + cam[4] * dy + cam[5] * dz;
        out[2] = cam[6] * dx + cam[7] * dy + cam[8] * dz;
    }

    /** Light reaching a point with normal (nx, ny, nz): sun plus light balls. */
    private double lightAt(double px, double py, double pz, double nx, double ny, double nz) {
        double d = -(nx * lx + ny * ly + nz * lz);
        double l = 0.3 + 0.7 * Math.max(0, d);
        for (int b = 0; b < balls; b++) {
            double bx = ballX[b] - px;
            double by = ballY[b] - py;
            double bz = ballZ[b] - pz;
            double dist2 = bx * bx + by * by + bz * bz;
            double dist = Math.sqrt(dist2) + 1e-6;
            double f = Math.max(0, (bx * nx + by * ny + bz * nz) / dist);
            l += 0.9 * f / (1 + dist2 / 20000.0);
        }
        return l;
    }

    /**
     * Draws one mesh: transformed by m, seen by the camera, in the given
     * style and texture. flip mirrors the object in the floor at y = floorY.
     */
    void drawMesh(float[][] mesh, double[] m, int style, int texNo, boolean flip, double floorY) {
        drawMesh(mesh, m, style, texNo, flip, floorY, false);
    }

    /** As above; a two-sided mesh (the sheet) shows its back too. */
    void drawMesh(float[][] mesh, double[] m, int style, int texNo, boolean flip, double floorY,
            boolean twoSided) {
        owner++;
        int n = mesh[0].length;
        ensureScratch(n);
        double[] p = new double[3];
        int size = texSize[texNo];
        for (int i = 0; i < n; i++) {
            double x = mesh[0][i];
            double y = mesh[1][i];
            double z = mesh[2][i];
            double wx = m[0] * x + m[1] * y + m[2] * z + m[9];
            double wy = m[3] * x + m[4] * y + m[5] * z + m[10];
            double wz = m[6] * x + m[7] * y + m[8] * z + m[11];
            double nx = m[0] * mesh[5][i] + m[1] * mesh[6][i] + m[2] * mesh[7][i];
            double ny = m[3] * mesh[5][i] + m[4] * mesh[6][i] + m[5] * mesh[7][i];
            double nz = m[6] * mesh[5][i] + m[7] * mesh[6][i] + m[8] * mesh[7][i];
            double nl = Math.sqrt(nx * nx + ny * ny + nz * nz) + 1e-9;
            nx /= nl;
            ny /= nl;
            nz /= nl;
            if (flip) {
                wy = 2 * floorY - wy;
                ny = -ny;
            }
            vl[i] = lightAt(wx, wy, wz, nx, ny, nz);
            toView(wx, wy, wz, p);
            vx[i] = p[0];
            vy[i] = p[1];
            vz[i] = p[2];
            // View-space normal picks the place in the light and environment maps.
            double ex = cam[0] * nx + cam[1] * ny + cam[2] * nz;
            double ey = cam[3] * nx + cam[4] * ny + cam[5] * nz;
            veu[i] = (ex * 0.49 + 0.5) * mapSize;
            vev[i] = (ey * 0.49 + 0.5) * mapSize;
            vf[i] = fog ? Math.max(0, Math.min(1, (p[2] - fogNear) / (fogFar - fogNear))) : 0;
        }
        if (style == PARTICLES) {
            drawParticles(mesh, n, texNo);
            return;
        }
        float[] t = mesh[8];
        boolean cull = !twoSided && style != TRANS_LIGHT && style != TRANS_MEDIUM
                && style != LIQUID_TRANS;
        double[][] tri = new double[3][9];
        for (int i = 0; i + 2 < t.length; i += 3) {
            int a = (int) t[i];
            int b = (int) t[i + 1];
            int c = (int) t[i + 2];
            if (cull) {
                // Facing away from the viewer: skip. A mirror image turns round.
                double ux = vx[b] - vx[a];
                double uy = vy[b] - vy[a];
                double uz = vz[b] - vz[a];
                double wx = vx[c] - vx[a];
                double wy = vy[c] - vy[a];
                double wz = vz[c] - vz[a];
                double dot = (uy * wz - uz * wy) * vx[a] + (uz * wx - ux * wz) * vy[a]
                        + (ux * wy - uy * wx) * vz[a];
                if (flip ? dot <= 0 : dot >= 0) {
                    continue;
                }
            }
            int[] k = {a, b, c};
            for (int j = 0; j < 3; j++) {
                int q = k[j];
                tri[j][0] = vx[q];
                tri[j][1] = vy[q];
                tri[j][2] = vz[q];
                tri[j][3] = mesh[3][q] * size;
                tri[j][4] = mesh[4][q] * size;
                tri[j][5] = veu[q];
                tri[j][6] = vev[q];
                tri[j][7] = vl[q];
                tri[j][8] = vf[q];
            }
            clipAndDraw(tri, style, texNo);
        }
    }

    private void drawParticles(float[][] mesh, int n, int texNo) {
        int size = texSize[texNo];
        int[] tx = tex[texNo];
        for (int i = 0; i < n; i++) {
            if (vz[i] < NEAR) {
                continue;
            }
            int sx = (int) (bw / 2.0 + vx[i] * focal / vz[i]);
            int sy = (int) (bh / 2.0 + vy[i] * focal / vz[i]);
            int z = (int) ((1 << 24) / vz[i]);
            int u = (int) (mesh[3][i] * size) & (size - 1);
            int v = (int) (mesh[4][i] * size) & (size - 1);
            int c = shade(tx[v * size + u], (int) Math.min(511, vl[i] * 300));
            c = mix(c, fogColor, (int) (vf[i] * 256));
            for (int dy = 0; dy < 2; dy++) {
                for (int dx = 0; dx < 2; dx++) {
                    int x = sx + dx;
                    int y = sy + dy;
                    if (x >= 0 && x < bw && y >= 0 && y < bh && z > zbuf[y * bw + x]) {
                        zbuf[y * bw + x] = z;
                        pixels[y * bw + x] = c;
                    }
                }
            }
        }
    }

    /** Cuts the triangle at the near plane (view space), then projects and fills. */
    void clipAndDraw(double[][] tri, int style, int texNo) {
        int inside = 0;
        for (int j = 0; j < 3; j++) {
            if (tri[j][2] >= NEAR) {
                inside++;
            }
        }
        if (inside == 0) {
            return;
        }
        if (inside == 3) {
            fill(project(tri[0]), project(tri[1]), project(tri[2]), style, texNo);
            return;
        }
        double[][] poly = new double[4][];
        int n = 0;
        for (int j = 0; j < 3; j++) {
            double[] a = tri[j];
            double[] b = tri[(j + 1) % 3];
            boolean ain = a[2] >= NEAR;
            boolean bin = b[2] >= NEAR;
            if (ain) {
                poly[n++] = a;
            }
            if (ain != bin) {
                double t = (NEAR - a[2]) / (b[2] - a[2]);
                double[] c = new double[9];
                for (int k = 0; k < 9; k++) {
                    c[k] = a[k] + (b[k] - a[k]) * t;
                }
                poly[n++] = c;
            }
        }
        double[] p0 = project(poly[0]);
        for (int j = 1; j + 1 < n; j++) {
            fill(p0, project(poly[j]), project(poly[j + 1]), style, texNo);
        }
    }

    /** View space to screen: x, y, 1/z and the other attributes unchanged. */
    private double[] project(double[] v) {
        double[] p = v.clone();
        p[0] = bw / 2.0 + v[0] * focal / v[2];
        p[1] = bh / 2.0 + v[1] * focal / v[2];
        p[2] = (1 << 24) / v[2];
        return p;
    }

    /** Scanline fill with depth test; attributes are interpolated along the lines. */
    private void fill(double[] a, double[] b, double[] c, int style, int texNo) {
        if (b[1] < a[1]) {
            double[] t = a;
            a = b;
            b = t;
        }
        if (c[1] < a[1]) {
            double[] t = a;
            a = c;
            c = t;
        }
        if (c[1] < b[1]) {
            double[] t = b;
            b = c;
            c = t;
        }
        if (c[1] - a[1] < 1e-9) {
            return;
        }
        boolean seeThrough = style == TRANS_LIGHT || style == TRANS_MEDIUM || style == LIQUID_TRANS;
        if (style != SHADOW && !seeThrough) {
            addEdge(a[0], a[1], b[0], b[1], c[0], c[1], owner);
            addEdge(b[0], b[1], c[0], c[1], a[0], a[1], owner);
            addEdge(c[0], c[1], a[0], a[1], b[0], b[1], owner);
        }
        int y0 = Math.max(0, (int) Math.ceil(a[1]));
        int y1 = Math.min(bh - 1, (int) Math.ceil(c[1]) - 1);
        double[] l = new double[9];
        double[] r = new double[9];
        int size = texSize[texNo];
        int[] tx = tex[texNo];
        int um = size - 1;
        int[] map = style == GAUSS ? gauss : phong;
        int ms = mapSize - 1;
        int ph = (int) time * 4;
        int env = texSize[backTexture];
        int[] envTex = tex[backTexture];
        for (int y = y0; y <= y1; y++) {
            double t = (y - a[1]) / (c[1] - a[1]);
            for (int k = 0; k < 9; k++) {
                l[k] = a[k] + (c[k] - a[k]) * t;
            }
            double[] s0 = y < b[1] ? a : b;
            double[] s1 = y < b[1] ? b : c;
            double dy = s1[1] - s0[1];
            double ts = dy < 1e-9 ? 0 : (y - s0[1]) / dy;
            for (int k = 0; k < 9; k++) {
                r[k] = s0[k] + (s1[k] - s0[k]) * ts;
            }
            double[] left = l;
            double[] right = r;
            if (right[0] < left[0]) {
                left = r;
                right = l;
            }
            int x0 = Math.max(0, (int) Math.ceil(left[0]));
            int x1 = Math.min(bw - 1, (int) Math.ceil(right[0]) - 1);
            if (x1 < x0) {
                continue;
            }
            double w = right[0] - left[0];
            if (w < 1e-9) {
                w = 1;
            }
            double off = x0 - left[0];
            double dz = (right[2] - left[2]) / w;
            double du = (right[3] - left[3]) / w;
            double dv = (right[4] - left[4]) / w;
            double deu = (right[5] - left[5]) / w;
            double dev = (right[6] - left[6]) / w;
            double dl = (right[7] - left[7]) / w;
            double df = (right[8] - left[8]) / w;
            double z = left[2] + dz * off;
            double u = left[3] + du * off;
            double v = left[4] + dv * off;
            double eu = left[5] + deu * off;
            double ev = left[6] + dev * off;
            double li = left[7] + dl * off;
            double fo = left[8] + df * off;
            int o = y * bw;
            for (int x = x0; x <= x1; x++, z += dz, u += du, v += dv, eu += deu, ev += dev,
                    li += dl, fo += df) {
                int i = o + x;
                int zi = (int) z;
                if (style == SHADOW) {
                    // Shadows only fall on wall pixels of the given kind (texNo).
                    if (surface[i] == texNo) {
                        marks[i] = stamp;
                    }
                    continue;
                }
                if (zi <= zbuf[i]) {
                    continue;
                }
                int iu = (int) u;
                int iv = (int) v;
                int le = (int) (li * 256);
                int col;
                switch (style) {
                    case PLAIN:
                        col = tx[(iv & um) * size + (iu & um)];
                        break;
                    case GOURAUD:
                        col = shade(tx[(iv & um) * size + (iu & um)], le);
                        break;
                    case PHONG:
                    case GAUSS:
                        col = shade(tx[(iv & um) * size + (iu & um)],
                                map[((int) ev & ms) * mapSize + ((int) eu & ms)] * 2);
                        break;
                    case TRANS_LIGHT:
                        col = mix(pixels[i], shade(tx[(iv & um) * size + (iu & um)], le), 80);
                        break;
                    case TRANS_MEDIUM:
                        col = mix(pixels[i], shade(tx[(iv & um) * size + (iu & um)], le), 140);
                        break;
                    case LIQUID:
                    case LIQUID_GOURAUD:
                    case LIQUID_PHONG:
                    case LIQUID_TRANS: {
                        int wu = iu + wobble[(iv * 3 + ph) & 255];
                        int wv = iv + wobble[(iu * 3 + ph) & 255];
                        col = tx[(wv & um) * size + (wu & um)];
                        if (style == LIQUID_GOURAUD) {
                            col = shade(col, le);
                        } else if (style == LIQUID_PHONG) {
                            col = shade(col, phong[((int) ev & ms) * mapSize + ((int) eu & ms)] * 2);
                        } else if (style == LIQUID_TRANS) {
                            col = mix(pixels[i], shade(col, le), 128);
                        }
                        break;
                    }
                    case MIRROR: {
                        // The surroundings (background texture) reflected by the normal.
                        int mu = (int) (eu * env / mapSize) + (int) (time * 0.6);
                        int mv = (int) (ev * env / mapSize);
                        col = shade(envTex[(mv & (env - 1)) * env + (mu & (env - 1))], 180 + le / 4);
                        break;
                    }
                    case DARK:
                        col = shade(tx[(iv & um) * size + (iu & um)], 150);
                        break;
                    case METAL: {
                        int pm = phong[((int) ev & ms) * mapSize + ((int) eu & ms)];
                        int base = mix(tx[(iv & um) * size + (iu & um)], 0xb0b0c0, 190);
                        col = shade(base, pm * 2 + 20);
                        break;
                    }
                    case ENVIRONMENT:
                        col = tx[(((int) (ev * size / mapSize)) & um) * size
                                + (((int) (eu * size / mapSize)) & um)];
                        break;
                    default:
                        col = shade(tx[(iv & um) * size + (iu & um)], le);
                        break;
                }
                if (fo > 0) {
                    col = mix(col, fogColor, (int) (fo * 256));
                }
                pixels[i] = col;
                boolean see = style == TRANS_LIGHT || style == TRANS_MEDIUM
                        || style == LIQUID_TRANS;
                if (!see) {
                    zbuf[i] = zi;
                    owners[i] = owner;
                }
            }
        }
    }

    // ------------------------------------------------------------------
    // Walls, shadows, light balls

    /**
     * A flat textured wall given by a corner and two edge vectors (world),
     * marked in the surface buffer with kind so that shadows can find it.
     */
    void drawWall(double ox, double oy, double oz, double ax, double ay, double az, double bx,
            double by, double bz, int texNo, int repeat, int kind, int blend) {
        double[][] corners = {
            {ox, oy, oz, 0, 0}, {ox + ax, oy + ay, oz + az, 1, 0},
            {ox + ax + bx, oy + ay + by, oz + az + bz, 1, 1}, {ox + bx, oy + by, oz + bz, 0, 1},
        };
        int size = texSize[texNo];
        double[][] view = new double[4][9];
        double[] p = new double[3];
        for (int k = 0; k < 4; k++) {
            toView(corners[k][0], corners[k][1], corners[k][2], p);
            view[k][0] = p[0];
            view[k][1] = p[1];
            view[k][2] = p[2];
            view[k][3] = corners[k][3] * size * repeat;
            view[k][4] = corners[k][4] * size * repeat;
            view[k][7] = 0.85;
            view[k][8] = fog ? Math.max(0, Math.min(1, (p[2] - fogNear) / (fogFar - fogNear)))
                             : 0;
        }
        owner++;
        int[] saved = blend > 0 ? pixels.clone() : null;
        int[] tri1 = {0, 1, 2};
        int[] tri2 = {0, 2, 3};
        for (int[] t : new int[][] {tri1, tri2}) {
            double[][] tri = {view[t[0]].clone(), view[t[1]].clone(), view[t[2]].clone()};
            clipAndDraw(tri, GOURAUD, texNo);
        }
        // Mark the wall's pixels (depth equal to what was just written).
        for (int[] t : new int[][] {tri1, tri2}) {
            double[][] tri = {view[t[0]].clone(), view[t[1]].clone(), view[t[2]].clone()};
            clipAndDraw(tri, SHADOW, 0);
        }
        for (int i = 0; i < pixels.length; i++) {
            if (marks[i] == stamp) {
                surface[i] = (byte) kind;
                if (saved != null) {
                    // A see-through mirror floor: the mirrored scene shows through.
                    pixels[i] = mix(pixels[i], saved[i], blend);
                }
            }
        }
        stamp++;
    }

    /**
     * Casts the shadow of a mesh from the sun onto the plane y = planeY
     * (kind 1) or z = planeZ (kind 2), and darkens the wall pixels it covers.
     */
    void castShadow(float[][] mesh, double[] m, double planeY, double planeZ, boolean lores) {
        int n = mesh[0].length;
        ensureScratch(n);
        double[] p = new double[3];
        for (int kind = 1; kind <= 2; kind++) {
            for (int i = 0; i < n; i++) {
                double x = mesh[0][i];
                double y = mesh[1][i];
                double z = mesh[2][i];
                double wx = m[0] * x + m[1] * y + m[2] * z + m[9];
                double wy = m[3] * x + m[4] * y + m[5] * z + m[10];
                double wz = m[6] * x + m[7] * y + m[8] * z + m[11];
                // Along the light to the plane.
                double t = kind == 1 ? (planeY - wy) / (ly == 0 ? 1e-6 : ly)
                                     : (planeZ - wz) / (lz == 0 ? 1e-6 : lz);
                if (t < 0) {
                    t = 0;
                }
                toView(wx + lx * t, wy + ly * t, wz + lz * t, p);
                vx[i] = p[0];
                vy[i] = p[1];
                vz[i] = p[2];
            }
            float[] tr = mesh[8];
            double[][] tri = new double[3][9];
            for (int i = 0; i + 2 < tr.length; i += 3) {
                for (int j = 0; j < 3; j++) {
                    int q = (int) tr[i + j];
                    tri[j][0] = vx[q];
                    tri[j][1] = vy[q];
                    tri[j][2] = vz[q];
                }
                clipAndDraw(tri, SHADOW, kind);
            }
        }
        for (int y = 0; y < bh; y++) {
            for (int x = 0; x < bw; x++) {
                int i = y * bw + x;
                // Low resolution: the shadow is decided per 4 x 4 block.
                int probe = lores ? (y & ~3) * bw + (x & ~3) : i;
                if (marks[probe] == stamp && surface[i] != 0) {
                    pixels[i] = shade(pixels[i], 120);
                }
            }
        }
        stamp++;
    }

    void addBall(double x, double y, double z) {
        if (balls < 6) {
            ballX[balls] = x;
            ballY[balls] = y;
            ballZ[balls] = z;
            balls++;
        }
    }

    /** Light balls glow: the Phong map added on top, hidden behind nearer things. */
    private void drawBalls() {
        double[] p = new double[3];
        for (int b = 0; b < balls; b++) {
            toView(ballX[b], ballY[b], ballZ[b], p);
            if (p[2] < NEAR) {
                continue;
            }
            int sx = (int) (bw / 2.0 + p[0] * focal / p[2]);
            int sy = (int) (bh / 2.0 + p[1] * focal / p[2]);
            int r = Math.max(2, (int) (26 * focal / p[2]));
            int zc = (int) ((1 << 24) / p[2]);
            int col = ballColor[b % ballColor.length];
            for (int y = -r; y <= r; y++) {
                for (int x = -r; x <= r; x++) {
                    int px = sx + x;
                    int py = sy + y;
                    if (px < 0 || px >= bw || py < 0 || py >= bh) {
                        continue;
                    }
                    int i = py * bw + px;
                    if (zbuf[i] > zc) {
                        continue;
                    }
                    int mu = (x + r) * (mapSize - 1) / (2 * r);
                    int mv = (y + r) * (mapSize - 1) / (2 * r);
                    int g = gauss[mv * mapSize + mu];
                    if (g > 8) {
                        int add = shade(col, g);
                        int c = pixels[i];
                        int rr = Math.min(255, ((c >> 16) & 255) + ((add >> 16) & 255));
                        int gg = Math.min(255, ((c >> 8) & 255) + ((add >> 8) & 255));
                        int bb = Math.min(255, (c & 255) + (add & 255));
                        pixels[i] = (rr << 16) | (gg << 8) | bb;
                    }
                }
            }
        }
    }
}
