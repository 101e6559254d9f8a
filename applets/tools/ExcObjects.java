import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Writes the sample 3D objects of the VELK3D applet in our small text
 * object format (.exc):
 *
 *   # comment
 *   exc 1
 *   v X Y Z U V      one vertex: position (about -1..1) and texture place (0..1)
 *   f A B C          one triangle: vertex numbers from 0, in the order that
 *                    makes (B - A) x (C - A) point out of the object
 *
 * Normals are not stored; the applet averages the face normals at each
 * vertex, so faces meant to look flat (the box) bring their own vertices.
 *
 *   javac -d /tmp/exc applets/tools/ExcObjects.java
 *   java -cp /tmp/exc ExcObjects applets/objects
 */
public final class ExcObjects {
    private ExcObjects() {}

    private static final List<double[]> verts = new ArrayList<>();
    private static final List<int[]> faces = new ArrayList<>();

    public static void main(String[] args) throws IOException {
        String dir = args.length > 0 ? args[0] : "applets/objects";
        box();
        write(dir + "/fxbox01.exc", "box: six flat faces, each with the whole texture");
        cone(20);
        write(dir + "/fxcone01.exc", "cone: apex up, round base with a cap, 20 sides");
        sphere(16, 24);
        write(dir + "/fxsphere01.exc", "sphere: 16 rings of 24 segments");
        sphere(8, 12);
        write(dir + "/fxsphere02.exc", "small sphere: 8 rings of 12 segments, for child objects");
    }

    private static int v(double x, double y, double z, double u, double w) {
        verts.add(new double[] {x, y, z, u, w});
        return verts.size() - 1;
    }

    private static void f(int a, int b, int c) {
        faces.add(new int[] {a, b, c});
    }

    private static void box() {
        // Each face: normal axis and two in-plane axes (y points down on screen).
        int[][] axes = {
            {0, 0, -1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, -1, 0, 0, 0, 1, 0},
            {-1, 0, 0, 0, 0, -1, 0, 1, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0},
            {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, -1},
        };
        for (int[] a : axes) {
            int[] q = new int[4];
            double[][] c = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; k++) {
                double s = c[k][0];
                double t = c[k][1];
                q[k] = v(a[0] + s * a[3] + t * a[6], a[1] + s * a[4] + t * a[7],
                        a[2] + s * a[5] + t * a[8], (s + 1) / 2, (t + 1) / 2);
            }
            f(q[0], q[2], q[1]);
            f(q[0], q[3], q[2]);
        }
    }

    private static void cone(int sides) {
        int apexStart = verts.size();
        for (int i = 0; i <= sides; i++) {
            v(0, -1, 0, i / (double) sides, 0);
        }
        int ring = verts.size();
        for (int i = 0; i <= sides; i++) {
            double a = i * Math.PI * 2 / sides;
            v(Math.cos(a), 1, Math.sin(a), i / (double) sides, 1);
        }
        for (int i = 0; i < sides; i++) {
            f(apexStart + i, ring + i + 1, ring + i);
        }
        int centre = v(0, 1, 0, 0.5, 0.5);
        int cap = verts.size();
        for (int i = 0; i <= sides; i++) {
            double a = i * Math.PI * 2 / sides;
            v(Math.cos(a), 1, Math.sin(a), 0.5 + Math.cos(a) / 2, 0.5 + Math.sin(a) / 2);
        }
        for (int i = 0; i < sides; i++) {
            f(centre, cap + i, cap + i + 1);
        }
    }

    private static void sphere(int rings, int segments) {
        int start = verts.size();
        for (int r = 0; r <= rings; r++) {
            double ph = r * Math.PI / rings;
            for (int s = 0; s <= segments; s++) {
                double th = s * Math.PI * 2 / segments;
                v(Math.sin(ph) * Math.cos(th), -Math.cos(ph), Math.sin(ph) * Math.sin(th),
                        s / (double) segments, r / (double) rings);
            }
        }
        int row = segments + 1;
        for (int r = 0; r < rings; r++) {
            for (int s = 0; s < segments; s++) {
                int a = start + r * row + s;
                int b = a + row;
                if (r > 0) {
                    f(a, a + 1, b);
                }
                if (r < rings - 1) {
                    f(a + 1, b + 1, b);
                }
            }
        }
    }

    /** All sample objects are convex round the origin: turn each face outwards. */
    private static void outwards(int[] t) {
        double[] a = verts.get(t[0]);
        double[] b = verts.get(t[1]);
        double[] c = verts.get(t[2]);
        double ux = b[0] - a[0];
        double uy = b[1] - a[1];
        double uz = b[2] - a[2];
        double wx = c[0] - a[0];
        double wy = c[1] - a[1];
        double wz = c[2] - a[2];
        double nx = uy * wz - uz * wy;
        double ny = uz * wx - ux * wz;
        double nz = ux * wy - uy * wx;
        double d = nx * (a[0] + b[0] + c[0]) + ny * (a[1] + b[1] + c[1]) + nz * (a[2] + b[2] + c[2]);
        if (d < 0) {
            int x = t[1];
            t[1] = t[2];
            t[2] = x;
        }
    }

    private static void write(String name, String what) throws IOException {
        try (PrintWriter w = new PrintWriter(new OutputStreamWriter(new FileOutputStream(name),
                     StandardCharsets.ISO_8859_1))) {
            w.print("# Velk 3D object, " + what + "\n");
            w.print("exc 1\n");
            for (double[] p : verts) {
                w.print(String.format(Locale.ROOT, "v %.4f %.4f %.4f %.4f %.4f\n", p[0], p[1], p[2],
                        p[3], p[4]));
            }
            for (int[] t : faces) {
                outwards(t);
                w.print("f " + t[0] + " " + t[1] + " " + t[2] + "\n");
            }
        }
        System.out.println(name + ": " + verts.size() + " vertices, " + faces.size() + " faces");
        verts.clear();
        faces.clear();
    }
}
