/**
 * Cube menu: a turning cube whose six faces are menu entries. The face under
 * the mouse shows its status message, a click follows its link; while the
 * mouse is over the cube it turns slower, so a face is easy to hit.
 */
public class fxcubemenu extends fxvelk {
    private int[][] tex = new int[6][];
    private int[] tw = new int[6];
    private int[] th = new int[6];
    private String[] names = new String[6];
    private String[] links = new String[6];
    private String[] messages = new String[6];
    private double rx;
    private double ry;
    private double rz;
    // Start turned, so the cube shows three faces from the first frame.
    private double ax = 0.5;
    private double ay = 0.7;
    private double az = 0.2;
    private int[] back;
    private boolean clear;
    private byte[] ids;
    private int res;

    protected void initEffect() {
        res = intParam("res", 1, 1, 8);
        for (int i = 0; i < 6; i++) {
            names[i] = fileParam("image" + (i + 1), "face" + (i + 1) + ".jpg");
            links[i] = fileParam("link" + (i + 1), null);
            messages[i] = stringParam("statusmsg" + (i + 1), "");
        }
        rx = doubleParam("rotx", 1, -100, 100) * Math.PI / 180;
        ry = doubleParam("roty", 2, -100, 100) * Math.PI / 180;
        rz = doubleParam("rotz", 1, -100, 100) * Math.PI / 180;
        String backName = fileParam("backimage", null);
        int backColor = colorParam("backr", "backg", "backb", 0x000028);
        clear = boolParam("clearback", true);
        setBuffer(width / res, height / res);
        ids = new byte[bw * bh];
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

    /** The face under the mouse, 0..5, or -1. */
    private int faceUnderMouse() {
        if (!mouseInside || mouseX < 0 || mouseY < 0) {
            return -1;
        }
        int x = mouseX / res;
        int y = mouseY / res;
        if (x >= bw || y >= bh) {
            return -1;
        }
        return ids[y * bw + x] - 1;
    }

    protected String currentLink() {
        int f = faceUnderMouse();
        return f < 0 ? null : links[f];
    }

    protected String currentStatus() {
        int f = faceUnderMouse();
        return f < 0 ? "" : messages[f];
    }

    protected void renderPixels() {
        double slow = mouseInside ? 0.35 : 1;
        ax += rx * slow;
        ay += ry * slow;
        az += rz * slow;
        if (clear) {
            System.arraycopy(back, 0, pixels, 0, back.length);
        }
        java.util.Arrays.fill(ids, (byte) 0);
        for (int i = 0; i < 6; i++) {
            if (tex[i] == null) {
                tex[i] = makePicture(64, 64);
                tw[i] = 64;
                th[i] = 64;
            }
        }
        drawCube(ax, ay, az, tex, tw, th, true, 150, 300, 100, ids);
        refreshStatus();
    }
}
