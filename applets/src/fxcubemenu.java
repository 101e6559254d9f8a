/**
 * Cube menu: a turning cube whose six faces are menu entries. The face under
 * the mouse shows its status message, a click follows its link; while the
 * mouse is over the cube it turns slower, so a face is easy to hit.
 */
public class fxcubemenu extends fxvelk {
    private String[] links = new String[6];
    private String[] messages = new String[6];
    // Which face (1..6) each pixel shows; 0: none.
    private byte[] ids;
    private int res;

    protected void initEffect() {
        for (int i = 0; i < 6; i++) {
            links[i] = fileParam("link" + (i + 1), null);
            messages[i] = stringParam("statusmsg" + (i + 1), "");
        }
        res = initCube();
        ids = new byte[bw * bh];
    }

    protected void load() {
        loadCubeFaces();
    }

    /** The face under the mouse, 0..5, or -1 (also while the faces load). */
    private int faceUnderMouse() {
        if (ids == null || !mouseInside || mouseX < 0 || mouseY < 0) {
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
        angleX += turnX * slow;
        angleY += turnY * slow;
        angleZ += turnZ * slow;
        java.util.Arrays.fill(ids, (byte) 0);
        drawCubeFrame(true, 150, 300, 100, ids);
        refreshStatus();
    }
}
