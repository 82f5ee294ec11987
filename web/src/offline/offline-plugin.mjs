// Writes the service worker into the built page, with the list of every file
// the build wrote (the page, its scripts and styles, the core, the figures,
// the icons) and a version that changes whenever one of them changes.
// vite.config.ts: `plugins: [offlineCopy()]`.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const WORKER = 'sw.js';
const workerSource = fileURLToPath(new URL('./service-worker.js', import.meta.url));

function filesUnder(folder) {
  const found = [];
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) found.push(...filesUnder(path));
    else found.push(path);
  }
  return found;
}

// Returns the version and the files listed.
export function writeServiceWorker(outDir) {
  const hash = createHash('sha256');
  const files = [];
  for (const path of filesUnder(outDir)) {
    const name = relative(outDir, path).split(sep).join('/');
    if (name === WORKER || name.endsWith('.map')) continue;
    files.push(name);
    hash.update(name).update('\0').update(readFileSync(path));
  }
  const version = hash.digest('hex').slice(0, 16);
  const head = `const VERSION = ${JSON.stringify(version)};\nconst FILES = ${JSON.stringify(files, null, 1)};\n`;
  writeFileSync(join(outDir, WORKER), head + readFileSync(workerSource, 'utf8'));
  return { version, files };
}

/** @returns {import('vite').Plugin} */
export function offlineCopy() {
  let outDir = '';
  return {
    name: 'volterna-offline-copy',
    apply: 'build',
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir);
    },
    writeBundle: {
      order: 'post',
      sequential: true,
      handler() {
        writeServiceWorker(outDir);
      },
    },
  };
}
