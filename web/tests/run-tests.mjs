#!/usr/bin/env node
// Browser tests of the built page (../build-web): served from localhost and
// driven in Debian's Chromium. Every file here named *-tests.mjs exports its
// tests; a name starting "at 360" runs at a phone's 360 × 640.
import { readdirSync } from 'node:fs';
import { launchChromium, startServer } from './support.mjs';

const tests = {};
const folder = new URL('.', import.meta.url);
// The runner's own name ends so too: importing itself would wait forever.
const isTestFile = (name) => name.endsWith('-tests.mjs') && name !== 'run-tests.mjs';
for (const file of readdirSync(folder).filter(isTestFile).sort()) {
  Object.assign(tests, (await import(new URL(file, folder))).tests);
}

const only = process.argv[2];
const server = await startServer();
const browser = await launchChromium();
let failed = 0;
try {
  for (const [name, test] of Object.entries(tests)) {
    if (only && !name.includes(only)) continue;
    const narrow = name.startsWith('at 360');
    const context = await browser.newContext({
      viewport: narrow ? { width: 360, height: 640 } : { width: 1280, height: 720 },
      acceptDownloads: true,
    });
    context.setDefaultTimeout(15000);
    const began = Date.now();
    try {
      // A promise the page never settles fails the test rather than hanging.
      let timer;
      const limit = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error('took over 90 s')), 90000);
      });
      await Promise.race([test(context, server.origin), limit]).finally(() => clearTimeout(timer));
      console.log(`ok    ${name} (${Date.now() - began} ms)`);
    } catch (error) {
      failed++;
      console.log(`FAIL  ${name}\n      ${String(error.message ?? error).split('\n').join('\n      ')}`);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed > 0 ? 1 : 0);
