#!/usr/bin/env node
// The README's pictures of the page: the example calculated, at phone and
// laptop size, light and dark, into the folder given (docs/ by default).
//   node web/tests/screenshots.mjs [FOLDER]
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { DATA, REPO, launchChromium, openPage, startServer } from './support.mjs';

const folder = resolve(process.argv[2] ?? join(REPO, 'docs'));
const circuit = new TextDecoder('windows-1252').decode(readFileSync(join(DATA, 'example.txt')));

const shots = [
  { name: 'web-phone.png', width: 360, height: 640, scheme: 'light', view: '#optRezNum' },
  { name: 'web-phone-dark.png', width: 360, height: 640, scheme: 'dark', view: '#optRezSkema' },
  { name: 'web-laptop.png', width: 1280, height: 720, scheme: 'light', view: '#optRezSkema' },
  { name: 'web-laptop-dark.png', width: 1280, height: 720, scheme: 'dark', view: '#optRezNum' },
];

const server = await startServer();
const browser = await launchChromium();
try {
  for (const shot of shots) {
    const context = await browser.newContext({
      viewport: { width: shot.width, height: shot.height },
      colorScheme: shot.scheme,
    });
    const page = await openPage(context, server.origin);
    await page.locator('#TxtInerFile .cm-content').click();
    await page.keyboard.press('Control+a');
    await page.keyboard.insertText(circuit.replace(/\r\n/g, '\n'));
    await page.check(shot.view);
    await page.click('#CmdStart');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    // On a phone the results lie below the field: the whole page is shown.
    await page.screenshot({ path: join(folder, shot.name), fullPage: shot.width < 600 });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
