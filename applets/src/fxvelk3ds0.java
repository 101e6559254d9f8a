/**
 * The "Objects" script of Velk 3D: a main object (sphere, waving sheet or
 * cone) turning in the middle, child objects (toroids, stretching spheres or
 * cones) circling round it, light balls, and optionally walls that catch the
 * shadows and a mirror floor.
 */
public class fxvelk3ds0 {
    private final fxvelk3d r;
    private float[][] main;
    private float[][] child;
    private double ax;
    private double ay;
    private double az;
    private double sheetPhase;

    private static final double FLOOR = 115;
    private static final double WALL = 760;

    fxvelk3ds0(fxvelk3d renderer) {
        r = renderer;
        if (r.mainType == 1) {
            main = fxvelk3d.gridMesh(r.sheetNumY, r.sheetNumX);
        } else if (r.mainType == 2) {
            main = r.loadMesh("fxcone01.exc");
        } else {
            main = r.loadMesh("fxsphere01.exc");
        }
        if (r.childType == 1) {
            child = fxvelk3d.torusMesh(16, 8, 0.35);
        } else if (r.childType == 2) {
            child = r.loadMesh("fxsphere02.exc");
        } else if (r.childType == 3) {
            child = r.loadMesh("fxcone01.exc");
        }
    }

    /** Waves the sheet: heights from the chosen function of the two periods. */
    private void waveSheet() {
        int nx = r.sheetNumY;
        int nz = r.sheetNumX;
        sheetPhase += r.sheetAdd;
        double amp = r.sheetH * 1.5 / Math.max(1, r.sheetY / 2 * 0.9);
        for (int j = 0; j <= nz; j++) {
            for (int i = 0; i <= nx; i++) {
                // A period of 3.14 makes one wave across the sheet.
                double a = i / (double) nx * 2 * r.sheetPeriod1 + sheetPhase;
                double b = j / (double) nz * 2 * r.sheetPeriod2 + sheetPhase;
                double h;
                if (r.sheetFunction == 0) {
                    h = Math.sin(a) * Math.cos(b);
                } else if (r.sheetFunction == 1) {
                    h = Math.sin(a + b);
                } else {
                    h = Math.sin(Math.sqrt(a * a + b * b));
                }
                main[1][j * (nx + 1) + i] = (float) (h * amp);
            }
        }
        fxvelk3d.normals(main);
    }

    void frame(double t) {
        // The viewer stands a little above the scene and looks down at it.
        double pitch = 0.12;
        r.cam[0] = 1;
        r.cam[1] = 0;
        r.cam[2] = 0;
        r.cam[3] = 0;
        r.cam[4] = Math.cos(pitch);
        r.cam[5] = -Math.sin(pitch);
        r.cam[6] = 0;
        r.cam[7] = Math.sin(pitch);
        r.cam[8] = Math.cos(pitch);
        r.camY = -40;
        ax += r.rotX * 0.05;
        ay += r.rotY * 0.05;
        az += r.rotZ * 0.05;
        double cz = 430;
        double[] mm;
        if (r.mainType == 1) {
            waveSheet();
            // The sheet is the scale of the mesh: width across, height in depth.
            // Tilted towards the viewer so the waves show, turning about its axis.
            mm = fxvelk3d.model(0.65 + Math.sin(ax) * 0.25 + r.dragX, ay + r.dragY,
                    Math.sin(az) * 0.2, r.sheetY / 2 * 0.9, r.sheetY / 2 * 0.9, r.sheetX / 2 * 0.9,
                    0, 0, cz);
        } else {
            mm = fxvelk3d.model(ax + r.dragX, ay + r.dragY, az, 80, 80, 80, 0, 0, cz);
        }
        int nChild = r.childType == 1 ? 2 : 3;
        double[][] cm = new double[nChild][];
        for (int k = 0; child != null && k < nChild; k++) {
            double a = t * 0.03 + k * Math.PI * 2 / nChild;
            double ox = Math.cos(a) * 165;
            double oz = Math.sin(a) * 165 + cz;
            double oy = Math.sin(a * 2) * 40;
            double s = 30;
            if (r.childType == 2) {
                // Stretching spheres: they breathe in one direction and out in the other.
                double st = Math.sin(t * 0.08 + k);
                cm[k] = fxvelk3d.model(0, t * 0.02, 0, s * (1 + 0.4 * st), s * (1 - 0.3 * st),
                        s * (1 + 0.4 * st), ox, oy, oz);
            } else if (r.childType == 1) {
                cm[k] = fxvelk3d.model(t * 0.05 + k, t * 0.03, 0, s * 1.3, s * 1.3, s * 1.3, ox,
                        oy, oz);
            } else {
                cm[k] = fxvelk3d.model(Math.PI + Math.sin(t * 0.05 + k) * 0.5, t * 0.04, 0, s,
                        s, s, ox, oy, oz);
            }
        }
        for (int b = 0; b < r.lightBalls; b++) {
            double a = -t * 0.045 + b * Math.PI * 2 / r.lightBalls;
            r.addBall(Math.cos(a) * 120, Math.sin(a * 1.5 + b) * 70 - 20,
                    cz + Math.sin(a) * 120);
        }

        boolean walls = r.shadowMode > 0;
        if (r.mirror) {
            r.drawMesh(main, mm, r.mainRender, r.mainTexture, true, FLOOR, r.mainType == 1);
            for (int k = 0; child != null && k < nChild; k++) {
                r.drawMesh(child, cm[k], r.childRender, r.childTexture, true, FLOOR);
            }
            java.util.Arrays.fill(r.zbuf, 0);
        }
        if (walls || r.mirror) {
            r.drawWall(-420, FLOOR, 120, 840, 0, 0, 0, 0, WALL - 120, r.childTexture, 4, 1,
                    r.mirror ? 110 : 0);
        }
        if (walls) {
            r.drawWall(-420, -260, WALL, 840, 0, 0, 0, FLOOR + 260, 0, r.backTexture, 4, 2, 0);
            boolean lores = r.shadowMode == 2;
            r.castShadow(main, mm, FLOOR, WALL, lores);
            for (int k = 0; child != null && k < nChild; k++) {
                r.castShadow(child, cm[k], FLOOR, WALL, lores);
            }
        }
        r.drawMesh(main, mm, r.mainRender, r.mainTexture, false, 0, r.mainType == 1);
        for (int k = 0; child != null && k < nChild; k++) {
            r.drawMesh(child, cm[k], r.childRender, r.childTexture, false, 0);
        }
    }
}
