// Part of the class fxvelk3d, joined to fxvelk3d.java by the build: the
// meshes, read from .exc object files or built (sphere, torus, grid), and
// the transform that places them.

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
