import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';
import { offlineCopy } from './src/offline/offline-plugin.mjs';
import { startPreload } from './src/start-preload-plugin.mjs';

// The core module comes from the Emscripten build (scripts/build-web).
const core = fileURLToPath(new URL('../build-wasm', import.meta.url));

// The script an editor package goes in: its own, with the small ones it alone
// uses; the language support the commands need goes with them.
function editorChunk(id: string): string | undefined {
  const found = /node_modules\/(@codemirror\/[a-z]+|@lezer|style-mod|w3c-keyname|crelt)\//.exec(id);
  if (!found) return undefined;
  const name = found[1];
  if (name === '@codemirror/state') return 'editor-state';
  if (name === '@codemirror/lint') return 'editor-lint';
  if (name === '@codemirror/commands' || name === '@codemirror/language' || name === '@lezer') return 'editor-commands';
  return 'editor-view';
}

export default defineConfig({
  base: './',
  plugins: [startPreload(), offlineCopy()],
  resolve: { alias: { '@core': core } },
  // The field's worker imports the core as an ES module.
  worker: { format: 'es' },
  build: {
    outDir: '../build-web',
    emptyOutDir: true,
    target: 'es2020',
    assetsInlineLimit: 0,
    // The editor's packages in scripts of their own, which the page starts
    // one by one (src/start.ts).
    rollupOptions: { output: { manualChunks: editorChunk } },
  },
  server: { fs: { allow: ['..'] } },
});
