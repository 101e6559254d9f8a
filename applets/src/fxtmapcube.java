/**
 * Textured cube: a cube with a picture on each face turns in space, lit by a
 * light source if wished; with the mouse it can be turned by hand.
 */
public class fxtmapcube extends fxvelk {
    private boolean interactive;
    private boolean lit;
    private int lpower;
    private int lmin;
    private int lmax;
    private int lastX = -1;
    private int lastY = -1;

    protected void initEffect() {
        interactive = boolParam("interactive", true);
        lit = boolParam("lightsourced", true);
        lpower = intParam("lightpower", 80, 1, 100);
        lmin = intParam("lightmin", 60, 1, 511);
        lmax = intParam("lightmax", 300, 1, 511);
        initCube();
    }

    protected void load() {
        loadCubeFaces();
    }

    protected void renderPixels() {
        if (interactive && mouseDown && mouseX >= 0) {
            // Dragging turns the cube by hand.
            if (lastX >= 0) {
                angleY += (mouseX - lastX) * 0.02;
                angleX -= (mouseY - lastY) * 0.02;
            }
            lastX = mouseX;
            lastY = mouseY;
        } else {
            lastX = -1;
            angleX += turnX;
            angleY += turnY;
            angleZ += turnZ;
        }
        drawCubeFrame(lit, lmin, lmax, lpower, null);
    }
}
