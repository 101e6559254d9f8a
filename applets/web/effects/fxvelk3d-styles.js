// Velk 3D render styles: their words, what each does to a pixel of a
// surface, and how the background sphere looks in each.

const VELK3D_PLAIN = 0;
const VELK3D_GOURAUD = 1;
const VELK3D_PHONG = 2;
const VELK3D_GAUSS = 3;
const VELK3D_TRANS_LIGHT = 4;
const VELK3D_TRANS_MEDIUM = 5;
const VELK3D_LIQUID = 6;
const VELK3D_LIQUID_GOURAUD = 7;
const VELK3D_LIQUID_PHONG = 8;
const VELK3D_LIQUID_TRANS = 9;
const VELK3D_MIRROR = 10;
const VELK3D_PARTICLES = 11;
const VELK3D_DARK = 12;
const VELK3D_METAL = 13;
const VELK3D_ENVIRONMENT = 14;
// Internal style: marks wall pixels for shadows instead of drawing.
const VELK3D_SHADOW = 100;

const VELK3D_STYLES = [
    'Plain texture', 'Gouraud shading', 'Phong shading', 'Gaussian phong shading',
    'Transparent (light)', 'Transparent (medium)', 'Liquid texture', 'Liquid gouraud shading',
    'Liquid phong shading', 'Liquid transparent', 'Reflects mirror view', 'Particles',
    'Darker plain texture', 'Metal shading', 'Environment mapping',
];

/** See-through styles: drawn from both sides and without writing depth. */
function velk3dSeeThrough(style) {
    return style === VELK3D_TRANS_LIGHT || style === VELK3D_TRANS_MEDIUM || style === VELK3D_LIQUID_TRANS;
}

/** How the background sphere shows a style: wobbling, lit by height, or dimmed (light 150). */
function velk3dSkyLook(style) {
    const liquid = style === VELK3D_LIQUID || style === VELK3D_LIQUID_GOURAUD || style === VELK3D_LIQUID_PHONG ||
                   style === VELK3D_LIQUID_TRANS;
    const shaded = style === VELK3D_GOURAUD || style === VELK3D_PHONG || style === VELK3D_GAUSS ||
                   style === VELK3D_LIQUID_GOURAUD || style === VELK3D_LIQUID_PHONG || style === VELK3D_METAL;
    const dim = style === VELK3D_TRANS_LIGHT || style === VELK3D_TRANS_MEDIUM || style === VELK3D_LIQUID_TRANS ||
                style === VELK3D_DARK;
    return {liquid, shaded, light: dim ? 150 : 256};
}

/**
 * The colour of surface pixel i in a style, from the texture and light
 * maps the rasterizer set up for the triangle (r.fMip, r.fSize, r.fLod,
 * r.fMap, r.fPhase): texture place (su, sv) in 1/256 texel, light-map
 * place (eu, ev), Gouraud light le (256 = as is).
 */
function velk3dStyleColour(r, style, i, su, sv, eu, ev, le) {
    const mip = r.fMip;
    const size = r.fSize;
    const lod = r.fLod;
    const ms = r.mapSize - 1;
    switch (style) {
        case VELK3D_PLAIN:
            return mipWrap(mip, su, sv, lod);
        case VELK3D_GOURAUD:
            return shade(mipWrap(mip, su, sv, lod), le);
        case VELK3D_PHONG:
        case VELK3D_GAUSS:
            return shade(mipWrap(mip, su, sv, lod), r.fMap[(d2i(ev) & ms) * r.mapSize + (d2i(eu) & ms)] * 2);
        case VELK3D_TRANS_LIGHT:
            return mix(r.pixels[i], shade(mipWrap(mip, su, sv, lod), le), 80);
        case VELK3D_TRANS_MEDIUM:
            return mix(r.pixels[i], shade(mipWrap(mip, su, sv, lod), le), 140);
        case VELK3D_LIQUID:
        case VELK3D_LIQUID_GOURAUD:
        case VELK3D_LIQUID_PHONG:
        case VELK3D_LIQUID_TRANS: {
            const wu = (su + r.wobbleAt((sv * 3 + (r.fPhase << 8)) | 0)) | 0;
            const wv = (sv + r.wobbleAt((su * 3 + (r.fPhase << 8)) | 0)) | 0;
            const col = mipWrap(mip, wu, wv, lod);
            if (style === VELK3D_LIQUID_GOURAUD) return shade(col, le);
            if (style === VELK3D_LIQUID_PHONG) {
                return shade(col, r.phong[(d2i(ev) & ms) * r.mapSize + (d2i(eu) & ms)] * 2);
            }
            if (style === VELK3D_LIQUID_TRANS) return mix(r.pixels[i], shade(col, le), 128);
            return col;
        }
        case VELK3D_MIRROR: {
            // The surroundings (background texture) reflected by the normal.
            const env = r.texSize[r.backTexture];
            const mu = (d2i((eu * env * 256) / r.mapSize) + (d2i(r.time * 0.6) << 8)) | 0;
            const mv = d2i((ev * env * 256) / r.mapSize);
            return shade(mipWrap(r.texMip[r.backTexture], mu, mv, 0), 180 + idiv(le, 4));
        }
        case VELK3D_DARK:
            return shade(mipWrap(mip, su, sv, lod), 150);
        case VELK3D_METAL: {
            const pm = r.phong[(d2i(ev) & ms) * r.mapSize + (d2i(eu) & ms)];
            const base = mix(mipWrap(mip, su, sv, lod), 0xb0b0c0, 190);
            return shade(base, pm * 2 + 20);
        }
        case VELK3D_ENVIRONMENT:
            return mipWrap(mip, d2i((eu * size * 256) / r.mapSize), d2i((ev * size * 256) / r.mapSize), 0);
        default:
            return shade(mipWrap(mip, su, sv, lod), le);
    }
}
