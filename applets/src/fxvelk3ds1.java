/**
 * The "Labyrinth" script of Velk 3D: a walk through a maze of textured
 * blocks, with floor and ceiling, turning at every corner; fog makes the far
 * corridors fade.
 */
public class fxvelk3ds1 {
    private static final int N = 9;
    private static final double CELL = 100;

    private final fxvelk3d r;
    private final float[][] box;
    private final boolean[] wall = new boolean[N * N];
    private final int[] path = new int[N * N * 2];
    private int pathLen;
    private double pos;
    private double heading;

    fxvelk3ds1(fxvelk3d renderer) {
        r = renderer;
        box = r.loadMesh("fxbox01.exc");
        java.util.Arrays.fill(wall, true);
        // Carve the maze from cell (1, 1) and remember the walk, backtracking
        // included, as the camera's route.
        int[] stack = new int[N * N];
        int sp = 0;
        java.util.Random rnd = new java.util.Random(1234);
        stack[sp++] = N + 1;
        wall[N + 1] = false;
        path[pathLen++] = N + 1;
        int[] dx = {2, -2, 0, 0};
        int[] dy = {0, 0, 2, -2};
        while (sp > 0) {
            int c = stack[sp - 1];
            int cx = c % N;
            int cy = c / N;
            int[] order = {0, 1, 2, 3};
            for (int i = 3; i > 0; i--) {
                int j = rnd.nextInt(i + 1);
                int t = order[i];
                order[i] = order[j];
                order[j] = t;
            }
            boolean moved = false;
            for (int k : order) {
                int nx = cx + dx[k];
                int ny = cy + dy[k];
                if (nx > 0 && nx < N - 1 && ny > 0 && ny < N - 1 && wall[ny * N + nx]) {
                    int mid = (cy + dy[k] / 2) * N + cx + dx[k] / 2;
                    wall[mid] = false;
                    wall[ny * N + nx] = false;
                    addStep(mid);
                    addStep(ny * N + nx);
                    stack[sp++] = ny * N + nx;
                    moved = true;
                    break;
                }
            }
            if (!moved) {
                sp--;
                if (sp > 0) {
                    int back = stack[sp - 1];
                    int mid = ((c / N + back / N) / 2) * N + (c % N + back % N) / 2;
                    addStep(mid);
                    addStep(back);
                }
            }
        }
    }

    private void addStep(int cell) {
        if (pathLen < path.length) {
            path[pathLen++] = cell;
        }
    }

    private double cellX(int c) {
        return (c % N - N / 2) * CELL;
    }

    private double cellZ(int c) {
        return (c / N - N / 2) * CELL;
    }

    void frame(double t) {
        pos += 0.025;
        if (pos >= pathLen - 1) {
            pos = 0;
        }
        int i = (int) pos;
        double f = pos - i;
        int a = path[i];
        int b = path[Math.min(pathLen - 1, i + 1)];
        double x = cellX(a) + (cellX(b) - cellX(a)) * f;
        double z = cellZ(a) + (cellZ(b) - cellZ(a)) * f;
        double want = a == b ? heading : Math.atan2(cellX(b) - cellX(a), cellZ(b) - cellZ(a));
        double d = want - heading;
        while (d > Math.PI) {
            d -= Math.PI * 2;
        }
        while (d < -Math.PI) {
            d += Math.PI * 2;
        }
        heading += d * 0.15;
        double look = heading + r.dragY;
        double s = Math.sin(look);
        double c = Math.cos(look);
        r.cam[0] = c;
        r.cam[1] = 0;
        r.cam[2] = -s;
        r.cam[3] = 0;
        r.cam[4] = 1;
        r.cam[5] = 0;
        r.cam[6] = s;
        r.cam[7] = 0;
        r.cam[8] = c;
        // Step back a little so the walls beside the camera stay in view.
        r.camX = x - s * 30;
        r.camY = Math.sin(t * 0.15) * 3;
        r.camZ = z - c * 30;

        for (int k = 0; k < r.lightBalls; k++) {
            int cell = path[(i + 3 + k * 5) % pathLen];
            r.addBall(cellX(cell), -20 + Math.sin(t * 0.07 + k) * 15, cellZ(cell));
        }
        double half = N * CELL / 2;
        r.drawWall(-half - CELL / 2, 50, -half - CELL / 2, N * CELL, 0, 0, 0, 0, N * CELL,
                r.childTexture, N, 1, 0);
        r.drawWall(-half - CELL / 2, -50, half - CELL / 2, N * CELL, 0, 0, 0, 0, -N * CELL,
                2, N, 2, 0);
        double[] v = new double[3];
        for (int cell = 0; cell < N * N; cell++) {
            if (!wall[cell]) {
                continue;
            }
            r.toView(cellX(cell), 0, cellZ(cell), v);
            if (v[2] < -CELL || v[2] > 800 || Math.abs(v[0]) > v[2] * 1.5 + CELL * 1.5) {
                continue;
            }
            double[] m = fxvelk3d.model(0, 0, 0, CELL / 2, 50, CELL / 2, cellX(cell), 0,
                    cellZ(cell));
            r.drawMesh(box, m, r.mainRender, r.mainTexture, false, 0);
        }
    }
}
