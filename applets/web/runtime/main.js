// What the page sees: window.velkfx, for data scripts (data, pixels) and for
// tests and embedding pages (scan, instances, ready).

window.velkfx = {
    version: VELKFX_VERSION,
    data: registerData,
    pixels: registerPixels,
    effects,
    instances,
    scan,
    /** Resolves when every applet started so far has its files and has started. */
    ready: () => Promise.all(instances.map((h) => h.ready)),
};
boot();
