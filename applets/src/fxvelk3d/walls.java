// Part of the class fxvelk3d, joined to fxvelk3d.java by the build: the
// walls that catch the shadows, the shadows and the light balls.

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
