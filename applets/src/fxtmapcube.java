/**
 * Textured cube: a cube with a picture on each face turns in space, lit by a
 * light source if wished; with the mouse it can be turned by hand.
 */
public class fxtmapcube extends fxvelk {
    private int[][] tex = new int[6][];
    private int[] tw = new int[6];
    private int[] th = new int[6];
    private String[] names = new String[6];
    private boolean interactive;
    private boolean lit;
    private int lpower;
    private int lmin;
    private int lmax;
    private double rx;
    private double ry;
    private double rz;
    // Start turned, so the cube shows three faces from the first frame.
    private double ax = 0.5;
    private double ay = 0.7;
    private double az = 0.2;
    private int[] back;
    private boolean clear;
    private int lastX = -1;
    private int lastY = -1;

    protected void initEffect() {
        int res = intParam("res", 1, 1, 8);
        for (int i = 0; i < 6; i++) {
            names[i] = fileParam("image" + (i + 1), "face" + (i + 1) + ".jpg");
        }
        interactive = boolParam("interactive", true);
        lit = boolParam("lightsourced", true);
        lpower = intParam("lightpower", 80, 1, 100);
        lmin = intParam("lightmin", 60, 1, 511);
        lmax = intParam("lightmax", 300, 1, 511);
        rx = doubleParam("rotx", 1, -100, 100) * Math.PI / 180;
        ry = doubleParam("roty", 2, -100, 100) * Math.PI / 180;
        rz = doubleParam("rotz", 1, -100, 100) * Math.PI / 180;
        String backName = fileParam("backimage", null);
        int backColor = colorParam("backr", "backg", "backb", 0x000028);
        clear = boolParam("clearback", true);
        setBuffer(width / res, height / res);
        back = backgroundPixels(backName, backColor);
        loadWithPriority(intParam("priorityL", 3, 1, 10));
        System.arraycopy(back, 0, pixels, 0, back.length);
    }

    protected void load() {
        for (int i = 0; i < 6; i++) {
            tex[i] = loadPixels(names[i], 128, 128);
            tw[i] = picW;
            th[i] = picH;
        }
    }

    protected void renderPixels() {
        if (interactive && mouseDown && mouseX >= 0) {
            // Dragging turns the cube by hand.
            if (lastX >= 0) {
                ay += (mouseX - lastX) * 0.02;
                ax -= (mouseY - lastY) * 0.02;
            }
            lastX = mouseX;
            lastY = mouseY;
        } else {
            lastX = -1;
            ax += rx;
            ay += ry;
            az += rz;
        }
        if (clear) {
            System.arraycopy(back, 0, pixels, 0, back.length);
        }
        for (int i = 0; i < 6; i++) {
            if (tex[i] == null) {
                tex[i] = makePicture(64, 64);
                tw[i] = 64;
                th[i] = 64;
            }
        }
        drawCube(ax, ay, az, tex, tw, th, lit, lmin, lmax, lpower, null);
    }
}
