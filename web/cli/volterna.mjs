#!/usr/bin/env node
// Volterna's calculation on the command line, the same core as the page's:
//   node volterna.mjs --calculate FILE.txt...
//   node volterna.mjs --check FILE...
// It writes the files, standard output, standard error and exit status that
// the desktop program does. The core (volterna-cli.cjs and its .wasm) lies
// beside this file.
import { createRequire } from 'node:module';

createRequire(import.meta.url)('./volterna-cli.cjs');
