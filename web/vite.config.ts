import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';
import { offlineCopy } from './src/offline/offline-plugin.mjs';
import { corePreload } from './src/core-preload-plugin.mjs';

// The core module comes from the Emscripten build (scripts/build-web).
const core = fileURLToPath(new URL('../build-wasm', import.meta.url));

export default defineConfig({
  base: './',
  plugins: [corePreload(), offlineCopy()],
  resolve: { alias: { '@core': core } },
  // The field's worker imports the core as an ES module.
  worker: { format: 'es' },
  build: {
    outDir: '../build-web',
    emptyOutDir: true,
    target: 'es2020',
    assetsInlineLimit: 0,
  },
  server: { fs: { allow: ['..'] } },
});
