// Java's arithmetic where JavaScript's differs, so that a port computes the
// same numbers as the applet: 32-bit integer division and casts, float
// rounding, String.trim, and java.util.Random's exact sequence.

const INT_MIN = -2147483648;
const INT_MAX = 2147483647;

/** Java's int division: truncates towards zero; division by zero gives 0 instead of throwing. */
function idiv(a, b) {
    return b === 0 ? 0 : (a / b) | 0;
}

/** Java's int remainder (sign of the dividend). */
function imod(a, b) {
    return b === 0 ? 0 : (a % b) | 0;
}

/** Java's (int) cast of a double: truncation, saturation, NaN to 0. */
function d2i(x) {
    if (x !== x) return 0;
    if (x >= INT_MAX) return INT_MAX;
    if (x <= INT_MIN) return INT_MIN;
    return x < 0 ? Math.ceil(x) : Math.floor(x);
}

/** Java's Math.round(double) narrowed to int as the applets use it. */
function jround(x) {
    if (x !== x) return 0;
    return d2i(Math.floor(x + 0.5));
}

/** Java's Math.round(float): floor(x + 0.5f) in float arithmetic. */
function jroundf(x) {
    if (x !== x) return 0;
    return d2i(Math.floor(Math.fround(x + 0.5)));
}

const f32 = Math.fround;

/** Java's String.trim: strips every character up to U+0020 at both ends. */
function jtrim(s) {
    let a = 0;
    let b = s.length;
    while (a < b && s.charCodeAt(a) <= 32) a++;
    while (b > a && s.charCodeAt(b - 1) <= 32) b--;
    return s.substring(a, b);
}

function equalsIgnoreCase(a, b) {
    return a.length === b.length && (a === b || a.toUpperCase() === b.toUpperCase() ||
                                      a.toLowerCase() === b.toLowerCase());
}

/**
 * java.util.Random: the 48-bit linear congruential generator, held as two
 * 24-bit halves so every step stays exact in doubles.
 */
class JavaRandom {
    constructor(seed) {
        this.setSeed(seed);
    }

    setSeed(seed) {
        // (seed ^ 0x5DEECE66D) & (2^48 - 1), seed a Java long given as a number.
        const big = BigInt.asUintN(48, BigInt(Math.trunc(seed)) ^ 0x5DEECE66Dn);
        this.hi = Number(big >> 24n);
        this.lo = Number(big & 0xffffffn);
        this.haveNextNextGaussian = false;
    }

    /** Advances the generator and returns its top `bits` bits as a signed int. */
    next(bits) {
        // seed = seed * 0x5DEECE66D + 0xB mod 2^48, with the multiplier split
        // as 0x5DE (high) * 2^24 + 0xECE66D (low).
        const mHi = 0x5de;
        const mLo = 0xece66d;
        const lo = this.lo * mLo + 0xb;
        const loCarry = Math.floor(lo / 0x1000000);
        const newLo = lo - loCarry * 0x1000000;
        // Only the low 24 bits of the high half survive, so reduce each
        // product before adding to keep the sum exact.
        const hi = ((this.hi * mLo) % 0x1000000) + ((this.lo * mHi) % 0x1000000) + loCarry;
        const newHi = hi % 0x1000000;
        this.hi = newHi;
        this.lo = newLo;
        // (int) (seed >>> (48 - bits))
        const value = newHi * 0x1000000 + newLo;  // exact: < 2^48
        return Math.floor(value / 2 ** (48 - bits)) | 0;
    }

    nextInt(bound) {
        if (bound === undefined) return this.next(32);
        if (bound <= 0) throw new RangeError('bound must be positive');
        if ((bound & -bound) === bound) {
            // A power of two: the high bits, as (int) ((bound * (long) next(31)) >> 31).
            return Math.floor((bound * this.next(31)) / 2147483648) | 0;
        }
        let bits;
        let val;
        do {
            bits = this.next(31);
            val = bits % bound;
        } while (bits - val + (bound - 1) > INT_MAX);
        return val;
    }

    nextLong() {
        // Returned as a BigInt: callers that need a long are rare.
        const hi = BigInt(this.next(32));
        const lo = BigInt(this.next(32));
        return BigInt.asIntN(64, (hi << 32n) + lo);
    }

    nextBoolean() {
        return this.next(1) !== 0;
    }

    nextFloat() {
        return this.next(24) / (1 << 24);
    }

    nextDouble() {
        // ((long) next(26) << 27) + next(27), times 2^-53.
        const a = this.next(26) >>> 0;
        const b = this.next(27) >>> 0;
        return (a * 134217728 + b) * 1.1102230246251565e-16;
    }

    nextGaussian() {
        if (this.haveNextNextGaussian) {
            this.haveNextNextGaussian = false;
            return this.nextNextGaussian;
        }
        let v1;
        let v2;
        let s;
        do {
            v1 = 2 * this.nextDouble() - 1;
            v2 = 2 * this.nextDouble() - 1;
            s = v1 * v1 + v2 * v2;
        } while (s >= 1 || s === 0);
        // Java uses StrictMath here; the platform's sqrt and log are exact
        // enough that the sequence matches in practice.
        const multiplier = Math.sqrt((-2 * Math.log(s)) / s);
        this.nextNextGaussian = v2 * multiplier;
        this.haveNextNextGaussian = true;
        return v1 * multiplier;
    }
}
