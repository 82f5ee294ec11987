// Asks for the core's WebAssembly and the scripts the page starts with as
// its HTML is read, all at once, rather than each when the one before has
// run: the core compiles as it streams in, and each step of the start
// (src/start.ts) finds its script here.
// vite.config.ts: `plugins: [startPreload()]`.

// As the core's own fetch asks for it (same-origin credentials), so that the
// browser hands that fetch this response.
function coreLink(bundle) {
  const wasm = Object.values(bundle).find((file) => /volterna-core-[^/]*\.wasm$/.test(file.fileName));
  if (!wasm) throw new Error('the core\'s WebAssembly is not in the build');
  return { rel: 'preload', href: `./${wasm.fileName}`, as: 'fetch', type: 'application/wasm', crossorigin: '' };
}

// The scripts the entry imports as it starts, and theirs in turn.
function startScripts(bundle) {
  const entry = Object.values(bundle).find((file) => file.type === 'chunk' && file.isEntry);
  const found = new Set([entry.fileName]);
  const visit = (fileName) => {
    if (found.has(fileName)) return;
    found.add(fileName);
    for (const imported of bundle[fileName].imports) visit(imported);
  };
  for (const fileName of entry.dynamicImports) visit(fileName);
  found.delete(entry.fileName);
  return [...found].map((fileName) => ({ rel: 'modulepreload', href: `./${fileName}`, crossorigin: '' }));
}

/** @returns {import('vite').Plugin} */
export function startPreload() {
  return {
    name: 'volterna-start-preload',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, { bundle }) {
        return [coreLink(bundle), ...startScripts(bundle)].map((attrs) => ({ tag: 'link', attrs, injectTo: 'head' }));
      },
    },
  };
}
