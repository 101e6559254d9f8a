// Velk 3D meshes: the .exc object file reader, the built-in shapes (sphere,
// torus, grid) and the model transform. A mesh is nine Float32Arrays, as
// the Java applet's float[9][]: rows x, y, z, u, v, nx, ny, nz per vertex
// (y points down, z away from the viewer) and row 8 the triangle corners.
// Mesh numbers are Java floats, so every float operation is rounded (f32).

const VELK3D_FLOAT = /^[+-]?(NaN|Infinity|(([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))[fFdD]?$/;
const VELK3D_INT = /^[+-]?[0-9]+$/;
// Java's \s: the separators between the fields of a line.
const VELK3D_SPACE = /[ \t\n\x0B\f\r]+/;

/** Float.parseFloat of one field; null where Java throws. */
function velk3dParseFloat(s) {
    if (!VELK3D_FLOAT.test(s)) return null;
    return f32(Number(s.replace(/[fFdD]$/, '')));
}

/** Integer.parseInt of one field; null where Java throws. */
function velk3dParseInt(s) {
    if (!VELK3D_INT.test(s)) return null;
    const n = Number(s);
    return n >= INT_MIN && n <= INT_MAX ? n : null;
}

function velk3dNewMesh(n) {
    const m = [];
    for (let r = 0; r < 8; r++) m.push(new Float32Array(n));
    m.push(null);
    return m;
}

/**
 * Reads an object file: lines "v x y z u v" and "f a b c" (corner numbers
 * from 0); broken lines are skipped, faces naming a missing vertex dropped.
 * Null when nothing drawable is left.
 */
function velk3dParseMesh(text) {
    const verts = [];
    const faces = [];
    for (const raw of text.split('\n')) {
        const p = jtrim(raw).split(VELK3D_SPACE);
        if (p[0] === 'v' && p.length >= 6 && verts.length < 60000) {
            const v = [];
            for (let k = 1; k <= 5; k++) v.push(velk3dParseFloat(p[k]));
            if (!v.includes(null)) verts.push(v);
        } else if (p[0] === 'f' && p.length >= 4 && faces.length < 120000) {
            const f = [velk3dParseInt(p[1]), velk3dParseInt(p[2]), velk3dParseInt(p[3])];
            if (!f.includes(null)) faces.push(f);
        }
    }
    const n = verts.length;
    const good = faces.filter((t) => t.every((c) => c >= 0 && c < n));
    if (n === 0 || good.length === 0) return null;
    const m = velk3dNewMesh(n);
    for (let i = 0; i < n; i++) {
        for (let r = 0; r < 5; r++) m[r][i] = verts[i][r];
    }
    m[8] = new Float32Array(good.length * 3);
    for (let i = 0; i < good.length; i++) {
        for (let k = 0; k < 3; k++) m[8][i * 3 + k] = good[i][k];
    }
    velk3dNormals(m);
    return m;
}

/** Vertex normals: the average of the faces round each vertex. */
function velk3dNormals(m) {
    const [x, y, z, , , nx, ny, nz, t] = m;
    const n = x.length;
    nx.fill(0);
    ny.fill(0);
    nz.fill(0);
    for (let i = 0; i + 2 < t.length; i += 3) {
        const a = t[i];
        const b = t[i + 1];
        const c = t[i + 2];
        const ux = f32(x[b] - x[a]);
        const uy = f32(y[b] - y[a]);
        const uz = f32(z[b] - z[a]);
        const wx = f32(x[c] - x[a]);
        const wy = f32(y[c] - y[a]);
        const wz = f32(z[c] - z[a]);
        const fx = f32(f32(uy * wz) - f32(uz * wy));
        const fy = f32(f32(uz * wx) - f32(ux * wz));
        const fz = f32(f32(ux * wy) - f32(uy * wx));
        for (let k = 0; k < 3; k++) {
            const q = t[i + k];
            nx[q] += fx;
            ny[q] += fy;
            nz[q] += fz;
        }
    }
    for (let i = 0; i < n; i++) {
        const l = f32(Math.sqrt(f32(f32(f32(nx[i] * nx[i]) + f32(ny[i] * ny[i])) + f32(nz[i] * nz[i]))));
        if (l > 0) {
            nx[i] /= l;
            ny[i] /= l;
            nz[i] /= l;
        }
    }
}

function velk3dSphereMesh(rings, segments) {
    const row = segments + 1;
    const m = velk3dNewMesh((rings + 1) * row);
    for (let r = 0; r <= rings; r++) {
        const ph = (r * Math.PI) / rings;
        for (let s = 0; s <= segments; s++) {
            const th = (s * Math.PI * 2) / segments;
            const i = r * row + s;
            m[0][i] = Math.sin(ph) * Math.cos(th);
            m[1][i] = -Math.cos(ph);
            m[2][i] = Math.sin(ph) * Math.sin(th);
            m[3][i] = f32(s / segments);
            m[4][i] = f32(r / rings);
        }
    }
    const t = new Float32Array(rings * segments * 6);
    let k = 0;
    for (let r = 0; r < rings; r++) {
        for (let s = 0; s < segments; s++) {
            const a = r * row + s;
            const b = a + row;
            t[k++] = a;
            t[k++] = b;
            t[k++] = a + 1;
            t[k++] = a + 1;
            t[k++] = b;
            t[k++] = b + 1;
        }
    }
    m[8] = t;
    velk3dNormals(m);
    return m;
}

/** A torus of ring radius 1 and tube radius `tube`. */
function velk3dTorusMesh(rings, sides, tube) {
    const n = (rings + 1) * (sides + 1);
    const m = velk3dNewMesh(n);
    for (let i = 0; i <= rings; i++) {
        const a = (i * Math.PI * 2) / rings;
        for (let j = 0; j <= sides; j++) {
            const b = (j * Math.PI * 2) / sides;
            const q = i * (sides + 1) + j;
            const rr = 1 + tube * Math.cos(b);
            m[0][q] = rr * Math.cos(a);
            m[1][q] = tube * Math.sin(b);
            m[2][q] = rr * Math.sin(a);
            m[3][q] = f32(i / rings);
            m[4][q] = f32(j / sides);
        }
    }
    const t = new Float32Array(rings * sides * 6);
    let k = 0;
    for (let i = 0; i < rings; i++) {
        for (let j = 0; j < sides; j++) {
            const a = i * (sides + 1) + j;
            const b = a + sides + 1;
            t[k++] = a;
            t[k++] = a + 1;
            t[k++] = b;
            t[k++] = a + 1;
            t[k++] = b + 1;
            t[k++] = b;
        }
    }
    m[8] = t;
    velk3dNormals(m);
    // This winding points the normals inwards; turn them.
    for (let i = 0; i < n; i++) {
        m[5][i] = -m[5][i];
        m[6][i] = -m[6][i];
        m[7][i] = -m[7][i];
    }
    for (let i = 0; i < t.length; i += 3) {
        const x = t[i + 1];
        t[i + 1] = t[i + 2];
        t[i + 2] = x;
    }
    velk3dNormals(m);
    return m;
}

/** A flat grid in x and z, -1..1, to be waved by the script. */
function velk3dGridMesh(nx, nz) {
    const m = velk3dNewMesh((nx + 1) * (nz + 1));
    for (let j = 0; j <= nz; j++) {
        for (let i = 0; i <= nx; i++) {
            const q = j * (nx + 1) + i;
            m[0][q] = f32(f32(f32(i * 2) / nx) - 1);
            m[2][q] = f32(f32(f32(j * 2) / nz) - 1);
            m[3][q] = f32(i / nx);
            m[4][q] = f32(j / nz);
        }
    }
    const t = new Float32Array(nx * nz * 6);
    let k = 0;
    for (let j = 0; j < nz; j++) {
        for (let i = 0; i < nx; i++) {
            const a = j * (nx + 1) + i;
            const b = a + nx + 1;
            t[k++] = a;
            t[k++] = b;
            t[k++] = a + 1;
            t[k++] = a + 1;
            t[k++] = b;
            t[k++] = b + 1;
        }
    }
    m[8] = t;
    velk3dNormals(m);
    return m;
}

/**
 * Rotation about x, then y, then z, scaled per axis, then moved: a 3 x 3
 * matrix (row-major) followed by the move, written into out (12 numbers).
 */
function velk3dModel(out, ax, ay, az, sx, sy, sz, tx, ty, tz) {
    const ca = Math.cos(ax);
    const sa = Math.sin(ax);
    const cb = Math.cos(ay);
    const sb = Math.sin(ay);
    const cc = Math.cos(az);
    const sc = Math.sin(az);
    // R = Rz * Ry * Rx
    out[0] = cc * cb * sx;
    out[1] = (cc * sb * sa - sc * ca) * sy;
    out[2] = (cc * sb * ca + sc * sa) * sz;
    out[3] = sc * cb * sx;
    out[4] = (sc * sb * sa + cc * ca) * sy;
    out[5] = (sc * sb * ca - cc * sa) * sz;
    out[6] = -sb * sx;
    out[7] = cb * sa * sy;
    out[8] = cb * ca * sz;
    out[9] = tx;
    out[10] = ty;
    out[11] = tz;
    return out;
}
