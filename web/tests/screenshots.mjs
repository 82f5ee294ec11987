#!/usr/bin/env node
// The pictures of the page in docs/web/: the example's results, its drawing,
// its elimination steps, practice and an exercise sheet, each at a phone's
// 360 × 640 and a laptop's 1280 × 720, light and dark.
//   node web/tests/screenshots.mjs [FOLDER]
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { DATA, REPO, launchChromium, openPage, startServer } from './support.mjs';

const folder = resolve(process.argv[2] ?? join(REPO, 'docs', 'web'));
const circuit = new TextDecoder('windows-1252').decode(readFileSync(join(DATA, 'example.txt')));

async function typeExample(page) {
  await page.locator('#TxtInerFile .cm-content').click();
  await page.keyboard.press('Control+a');
  await page.keyboard.insertText(circuit.replace(/\r\n/g, '\n'));
}

async function calculateAs(page, option) {
  await typeExample(page);
  await page.check(option);
  await page.click('#CmdStart');
  await page.click('#message-box .message-ok');
  await page.waitForTimeout(400);
}

// Each view as a user reaches it; the picture shows the results' section.
const views = {
  async results(page) {
    await calculateAs(page, '#optRezNum');
    return '#results';
  },
  async drawing(page) {
    await calculateAs(page, '#optRezSkema');
    return '#results';
  },
  async steps(page) {
    await calculateAs(page, '#optRezEkuacione');
    await page.locator('#results-view .line', { hasText: 'Hapi 1:' }).first().scrollIntoViewIfNeeded();
    return null;
  },
  async practice(page) {
    await typeExample(page);
    await page.click('#CmdProvo');
    // V1 right in rectangular form, V2 in polar form, V3 off by one volt.
    const typed = ['-21,92 + j9,04', '24.48∠100.75°', '-11.18 + j13.65', '6.99<122.08'];
    for (const [i, text] of typed.entries()) await page.fill(`#practice-V${i + 1}`, text);
    await page.click('#CmdKontrollo');
    await page.waitForTimeout(300);
    // The marks and the sentence on the node whose currents do not balance.
    return { selector: '#practice-V3', block: 'start' };
  },
  async sheet(page) {
    await page.goto(`${page.url().split('#')[0]}#fleta=3&nyjet=3-5&lloji=dc&seed=6`);
    await page.waitForSelector('#sheet-answers');
    await page.waitForTimeout(300);
    return '#sheet-exercise-1';
  },
};

const sizes = [
  { name: 'phone', width: 360, height: 640 },
  { name: 'laptop', width: 1280, height: 720 },
];

mkdirSync(folder, { recursive: true });
const server = await startServer();
const browser = await launchChromium();
try {
  for (const [view, show] of Object.entries(views)) {
    for (const size of sizes) {
      for (const scheme of ['light', 'dark']) {
        const context = await browser.newContext({
          viewport: { width: size.width, height: size.height },
          colorScheme: scheme,
          reducedMotion: 'reduce',
        });
        const page = await openPage(context, server.origin);
        const shown = await show(page);
        const { selector, block } = typeof shown === 'string' ? { selector: shown, block: 'start' } : shown ?? {};
        if (selector) {
          await page.evaluate(([s, b]) => document.querySelector(s).scrollIntoView({ block: b }), [selector, block]);
        }
        await page.screenshot({ path: join(folder, `${view}-${size.name}-${scheme}.png`) });
        await context.close();
      }
    }
  }
} finally {
  await browser.close();
  await server.close();
}
