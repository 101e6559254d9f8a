// Part of the class fxvelk3d, joined to fxvelk3d.java by the build: how a
// mesh becomes triangles, is cut at the near plane and filled pixel by
// pixel in its render style.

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

    /**
     * The level of detail of a triangle's texture. Its texture places are
     * interpolated straight across the screen, so they change at the same
     * rate over the whole triangle: the largest change per pixel, across or
     * down, gives one level for all of its pixels.
     */
    private static int textureLod(double[] a, double[] b, double[] c) {
        double bx = b[0] - a[0];
        double by = b[1] - a[1];
        double cx = c[0] - a[0];
        double cy = c[1] - a[1];
        double det = bx * cy - cx * by;
        if (Math.abs(det) < 1e-9) {
            return 0;
        }
        double bu = b[3] - a[3];
        double bv = b[4] - a[4];
        double cu = c[3] - a[3];
        double cv = c[4] - a[4];
        double across = Math.max(Math.abs(bu * cy - cu * by), Math.abs(bv * cy - cv * by));
        double down = Math.max(Math.abs(cu * bx - bu * cx), Math.abs(cv * bx - bv * cx));
        double rho = Math.max(across, down) / Math.abs(det);
        return mipLod((int) Math.min(rho * 256, 1 << 20));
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
        int lod = textureLod(a, b, c);
        double[] l = new double[9];
        double[] r = new double[9];
        int size = texSize[texNo];
        int[] mip = texMip[texNo];
        int[] map = style == GAUSS ? gauss : phong;
        int ms = mapSize - 1;
        int ph = (int) time * 4;
        int env = texSize[backTexture];
        int[] envMip = texMip[backTexture];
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
                // Texture places in 1/256 texel, for the filtered lookups.
                int su = (int) (u * 256);
                int sv = (int) (v * 256);
                int le = (int) (li * 256);
                int col;
                switch (style) {
                    case PLAIN:
                        col = mipWrap(mip, su, sv, lod);
                        break;
                    case GOURAUD:
                        col = shade(mipWrap(mip, su, sv, lod), le);
                        break;
                    case PHONG:
                    case GAUSS:
                        col = shade(mipWrap(mip, su, sv, lod),
                                map[((int) ev & ms) * mapSize + ((int) eu & ms)] * 2);
                        break;
                    case TRANS_LIGHT:
                        col = mix(pixels[i], shade(mipWrap(mip, su, sv, lod), le), 80);
                        break;
                    case TRANS_MEDIUM:
                        col = mix(pixels[i], shade(mipWrap(mip, su, sv, lod), le), 140);
                        break;
                    case LIQUID:
                    case LIQUID_GOURAUD:
                    case LIQUID_PHONG:
                    case LIQUID_TRANS: {
                        int wu = su + wobbleAt(sv * 3 + (ph << 8));
                        int wv = sv + wobbleAt(su * 3 + (ph << 8));
                        col = mipWrap(mip, wu, wv, lod);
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
                        int mu = (int) (eu * env * 256 / mapSize) + ((int) (time * 0.6) << 8);
                        int mv = (int) (ev * env * 256 / mapSize);
                        col = shade(mipWrap(envMip, mu, mv, 0), 180 + le / 4);
                        break;
                    }
                    case DARK:
                        col = shade(mipWrap(mip, su, sv, lod), 150);
                        break;
                    case METAL: {
                        int pm = phong[((int) ev & ms) * mapSize + ((int) eu & ms)];
                        int base = mix(mipWrap(mip, su, sv, lod), 0xb0b0c0, 190);
                        col = shade(base, pm * 2 + 20);
                        break;
                    }
                    case ENVIRONMENT:
                        col = mipWrap(mip, (int) (eu * size * 256 / mapSize),
                                (int) (ev * size * 256 / mapSize), 0);
                        break;
                    default:
                        col = shade(mipWrap(mip, su, sv, lod), le);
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
