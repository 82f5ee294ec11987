// Asks for the core's WebAssembly as the page's HTML is read, beside its
// scripts, rather than once they have run: by the time the core is started
// its file is on its way or here, and compiles as it streams in.
// vite.config.ts: `plugins: [corePreload()]`.

/** @returns {import('vite').Plugin} */
export function corePreload() {
  return {
    name: 'volterna-core-preload',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, { bundle }) {
        const wasm = Object.values(bundle ?? {}).find((file) => /volterna-core-[^/]*\.wasm$/.test(file.fileName));
        if (!wasm) throw new Error('the core\'s WebAssembly is not in the build');
        // As the core's own fetch asks for it (same-origin credentials), so
        // that the browser hands that fetch this response.
        return [
          {
            tag: 'link',
            attrs: { rel: 'preload', href: `./${wasm.fileName}`, as: 'fetch', type: 'application/wasm', crossorigin: '' },
            injectTo: 'head',
          },
        ];
      },
    },
  };
}
