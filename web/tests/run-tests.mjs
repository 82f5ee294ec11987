#!/usr/bin/env node
// Browser tests of the built page (../build-web): served from localhost and
// driven in Debian's Chromium. Expected values come from the desktop
// program's files (tests/data, the window's sources) or are worked by hand.
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { BUILD, DATA, REPO, launchChromium, openPage, startServer, typeIntoField } from './support.mjs';

const cp1252 = new TextDecoder('windows-1252');
const exampleBytes = readFileSync(join(DATA, 'example.txt'));
const exampleLines = cp1252.decode(exampleBytes).split('\r\n').slice(0, -1);
const exampleText = exampleLines.map((line) => `${line}\n`).join('');
const exampleResults = readFileSync(join(DATA, 'example.zgj'));
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The input field's design text in the desktop window, which the help shows
// with its lines ended by "\n".
function desktopInstructions() {
  const source = readFileSync(join(REPO, 'window', 'form1_design.cpp'), 'utf8');
  const start = source.indexOf('kTxtInerFileDesignText = QStringLiteral(');
  const body = source.slice(start, source.indexOf(');', start));
  const pieces = [...body.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
  const text = pieces
    .join('')
    .replace(/\\(.)/g, (_, c) => ({ r: '\r', n: '\n' })[c] ?? c);
  return text.replace(/\r\n/g, '\n');
}

// The rows of the node table (node number, potential) in printed text.
function nodeRows(lines) {
  const header = lines.findIndex((line) => /^\s+Nyja\s+Potenciali i nyjes/.test(line));
  if (header < 0) throw new Error('no node table');
  const rows = [];
  for (const line of lines.slice(header + 2)) {
    if (/^-+$/.test(line)) break;
    rows.push(line.trimEnd());
  }
  return rows;
}

function equal(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}:\n      got      ${a}\n      expected ${e}`);
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

// Polls `probe` until it gives true; the page's policy forbids the
// evaluated strings of waitForFunction.
async function until(probe, what, timeout = 10000) {
  const end = Date.now() + timeout;
  while (!(await probe())) {
    if (Date.now() > end) throw new Error(`timed out: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// The message box on show: its text; closed with OK.
async function closeMessage(page) {
  await page.waitForSelector('#message-box[open]');
  const text = await page.textContent('#message-box-text');
  await page.click('#message-box .message-ok');
  await page.waitForSelector('#message-box:not([open])', { state: 'attached' });
  return text;
}

async function calculateAs(page, option) {
  await page.check(`#${option}`);
  await page.click('#CmdStart');
  return closeMessage(page);
}

async function printedLines(page) {
  return page.$$eval('#results-view pre.printed .line', (lines) => lines.map((l) => l.textContent));
}

async function downloaded(page, click) {
  const [download] = await Promise.all([page.waitForEvent('download'), click()]);
  const path = await download.path();
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

const successMessage = 'Rezultatet e llogaritjes i gjeni dhe në skedarin: qarku.zgj\n\n(Skedari hapet me Notepad)';

const tests = {
  async 'the example typed and calculated: node table and results file as the desktop writes them'(context, origin) {
    const page = await context.newPage();
    const foreign = [];
    page.on('request', (r) => {
      if (!r.url().startsWith(origin) && !/^(blob|data):/.test(r.url())) foreign.push(r.url());
    });
    await page.goto(`${origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    // The field as a load of example.txt leaves it: every line followed by a
    // line break. The results file starts with the field's text.
    await typeIntoField(page, exampleText);
    equal(await calculateAs(page, 'optRezNum'), successMessage, 'closing message');
    const expected = nodeRows(cp1252.decode(exampleResults).split('\r\n'));
    equal(expected.length, 5, 'node rows in example.zgj');
    equal(nodeRows(await printedLines(page)), expected, 'node table');
    const results = await downloaded(page, () => page.click('#download-zgj'));
    equal(results.name, 'qarku.zgj', 'results file name');
    check(results.bytes.equals(exampleResults), 'the .zgj differs from tests/data/example.zgj');
    equal(foreign, [], 'requests to other origins');
  },

  async 'each view drawn: phasors, equations, schematic'(context, origin) {
    const page = await openPage(context, origin);
    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezGraf');
    const tips = await page.$$eval('#results-view svg g.phasor line.phasor-line', (lines) =>
      lines.map((l) => Math.hypot(+l.getAttribute('x2') - +l.getAttribute('x1'), +l.getAttribute('y2') - +l.getAttribute('y1'))),
    );
    equal(tips.length, 8, 'phasor lines');
    check(tips.every((length) => length > 1), `a phasor line of no length: ${tips}`);

    await calculateAs(page, 'optRezEkuacione');
    const equations = await printedLines(page);
    check(equations.some((l) => l.includes('Sistemi i ekuacioneve nyjore')), 'no nodal system');
    // Four unknown potentials (node 5 is the reference): the header and four
    // rows carry the "| J" column.
    equal(equations.filter((l) => /\|\s+(J|-?[\d.])/.test(l)).length, 5, 'rows of the nodal system');
    // V1 as example.zgj's node 1: 23.71 Exp ( j 157.58 ).
    check(equations.some((l) => /^\s*V1 =.*23\.71\s+Exp \( j 157\.58 \)/.test(l)), 'V1 not 23.71 at 157.58 degrees');

    await calculateAs(page, 'optRezSkema');
    equal(await page.locator('#PicSkema svg .branch[data-branch]').count(), 8, 'drawn branches');
    equal(await page.locator('#PicSkema svg .node[data-node]').count(), 5, 'drawn nodes');
  },

  async 'the drawing follows the field as typed, as it is drawn anew'(context, origin) {
    const page = await openPage(context, origin);
    await typeIntoField(page, exampleText);
    await page.check('#optRezSkema');
    const drawn = () => page.$eval('#PicSkema svg', (svg) => svg.outerHTML);
    const labels = () => page.$$eval('#PicSkema svg text', (texts) => texts.map((t) => t.textContent));
    // The same drawing as the option gives when chosen again, laid out and
    // parsed whole.
    const drawnAnew = async () => {
      await page.check('#optRezNum');
      await page.check('#optRezSkema');
      return drawn();
    };
    const field = page.locator('#TxtInerFile .cm-content');
    // Branch 2's impedance "5 - j" made "55 - j": one label changes.
    await field.click();
    await page.keyboard.press('Control+Home');
    for (let line = 1; line < 8; line++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Home');
    for (let c = 0; c < '1, 3, '.length; c++) await page.keyboard.press('ArrowRight');
    await page.keyboard.type('5');
    await page.locator('#PicSkema svg text', { hasText: /^55 - j$/ }).waitFor({ state: 'attached' });
    check(!(await labels()).includes('5 - j'), 'the old label is still drawn');
    const typed = await drawn();
    equal(typed, await drawnAnew(), 'the drawing after a label changed');

    // A ninth branch: the drawing grows.
    await field.click();
    await page.keyboard.press('Control+End');
    await page.keyboard.type('1, 2, 7, 0, 0');
    await page.keyboard.press('Control+Home');
    for (let line = 1; line < 4; line++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('9');
    await page.locator('#PicSkema svg .branch[data-branch="9"]').waitFor({ state: 'attached' });
    equal(await drawn(), await drawnAnew(), 'the drawing after a branch was added');
  },

  async 'a mistake typed shows its mark and its sentence'(context, origin) {
    const page = await openPage(context, origin);
    // Two nodes, one branch whose line has only two commas: the impedance
    // "5" (line 7, column 6) has no comma after it.
    const lines = exampleLines.slice(0, 6);
    lines[1] = '2';
    lines[3] = '1';
    await typeIntoField(page, [...lines, '1, 2, 5'].join('\n'));
    const mark = page.locator('#TxtInerFile .cm-lintRange-error');
    // The marks of the whole text, not of a line half typed.
    await page
      .locator('#TxtInerFile-findings li', { hasText: /^Rreshti 7, gabim: Dega 1 ka/ })
      .waitFor({ state: 'attached' });
    equal(await mark.allTextContents(), ['5'], 'marked text');
    equal(
      await page.locator('#TxtInerFile-findings li').allTextContents(),
      ['Rreshti 7, gabim: Dega 1 ka vetëm 2 presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi.'],
      'findings told',
    );
  },

  async 'a file opened and saved: Windows-1252, CR LF, one more CR LF'(context, origin) {
    const page = await openPage(context, origin);
    await page.setInputFiles('#File', { name: 'prova.txt', mimeType: 'text/plain', buffer: exampleBytes });
    await until(async () => (await page.textContent('#LblEmerFile-name')) === 'prova.txt', 'file name shown');
    // The cursor on the empty line after the loaded lines: "ç" and a minus
    // sign U+2212, which is saved as "-".
    await page.click('#TxtInerFile .cm-content');
    await page.keyboard.press('Control+End');
    await page.keyboard.type('ç\u2212');
    const saved = await downloaded(page, () => page.click('#CmdSave'));
    equal(saved.name, 'prova.txt', 'saved file name');
    const expected = Buffer.concat([exampleBytes, Buffer.from([0xe7, 0x2d, 0x0d, 0x0a])]);
    check(saved.bytes.equals(expected), `saved bytes ${JSON.stringify(saved.bytes.subarray(-12).toString('latin1'))}`);
  },

  async 'the worked example: steps, frames, lines, refusal, closing'(context, origin) {
    const page = await openPage(context, origin);
    const frame = () => page.getAttribute('#PicShembulli', 'src');
    const lines = () => page.locator('#example-lines .example-line').allTextContents();
    await page.click('#CmdShembulli');
    check(await page.isVisible('#PicShembulli'), 'example figure hidden');
    check(/PicSekuenca_00/.test(await frame()), 'not frame 0');
    check(await page.isHidden('#LblSqarime'), 'instructions still on show');
    check((await page.getAttribute('#PicShembulli', 'alt')) !== '', 'figure without alt text');
    await page.click('#CmdStart');
    equal(
      await closeMessage(page),
      'Nëse doni të llogarisni qarkun e shembullit,\ntë dhënat e tij duhet ti shkruani në fushën jeshile! \n\n(Kliko mbi butonin [X] para llogaritjes)',
      'refusal',
    );
    // By keyboard: ">" pressed 13 times.
    await page.focus('#CmdNext');
    for (let i = 0; i < 13; i++) await page.keyboard.press('Enter');
    await until(async () => /PicSekuenca_13/.test(await frame()), 'frame 13');
    equal(await lines(), exampleLines.slice(0, 2).concat(exampleLines.slice(2, 4)), 'lines after step 13');
    // Step 14 types the two label lines; the presses made meanwhile wait.
    for (let i = 0; i < 9; i++) await page.keyboard.press('Enter');
    await until(async () => /PicSekuenca_22/.test(await frame()), 'frame 22');
    equal(await lines(), exampleLines, 'the 14 lines after step 22');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(100);
    equal((await lines()).length, 14, 'lines after a 23rd press');
    check(/PicSekuenca_22/.test(await frame()), 'a 23rd press changed the frame');
    await page.click('#CmdX');
    check(await page.isHidden('#PicShembulli'), 'figure on show after "x"');
    await page.click('#CmdNext');
    check(/PicSekuenca_00/.test(await frame()) && (await lines()).length === 0, '">" after "x" is not a fresh start');
  },

  async 'the help: the desktop instructions, toggled by "?" and by the branch figure'(context, origin) {
    const page = await openPage(context, origin);
    const instructions = desktopInstructions();
    check(instructions.startsWith('1. Caktoni nyjet') && instructions.endsWith('"Llogarit qarkun"\n'), 'design text not found');
    const onShow = async () => (await page.isVisible('#LblSqarime')) && (await page.isVisible('#ImgRastetEdeges'));
    check(await onShow(), 'help not on show at the start');
    equal(await page.textContent('#LblSqarime'), instructions, 'instructions');
    await page.click('#CmdHelp');
    check((await page.isHidden('#LblSqarime')) && (await page.isHidden('#ImgRastetEdeges')), 'help still on show');
    check(await page.evaluate(() => document.activeElement?.closest('#TxtInerFile') !== null), 'focus not in the field');
    await page.click('#CmdShembulli');
    await page.click('#CmdHelp');
    check(await page.isHidden('#PicShembulli'), 'the example stayed on show');
    // The label empties and the instructions come back a tick later.
    await until(async () => (await page.textContent('#LblSqarime')) === instructions, 'instructions again');
    check(await onShow(), 'help not shown again');
    await page.click('#ImgDegaePergjithesuar');
    check((await page.isHidden('#LblSqarime')) && (await page.isHidden('#ImgRastetEdeges')), 'the figure did not hide the help');
  },

  async 'installable, and opens again without the network after the first visit'(context, origin) {
    const page = await openPage(context, origin);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    // The browser's own verdict; a test profile is always "incognito".
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    equal([manifest.url.endsWith('/manifest.webmanifest'), manifest.errors], [true, []], 'manifest');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    equal(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), [], 'installability');
    await context.setOffline(true);
    const notCached = [];
    page.on('response', (r) => {
      if (!r.fromServiceWorker()) notCached.push(r.url());
    });
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await typeIntoField(page, exampleText);
    equal(await calculateAs(page, 'optRezNum'), successMessage, 'offline calculation');
    await page.click('#CmdShembulli');
    await page.click('#CmdNext');
    check(await page.evaluate(() => document.getElementById('PicShembulli').naturalWidth > 0), 'frame 1 not loaded offline');
    equal(notCached, [], 'responses not from the cache');
    // Every file of the page is kept, none forgotten (the command line's
    // files lie beside it, and the page never loads them).
    const kept = await page.evaluate(async () => {
      const names = [];
      for (const key of await caches.keys()) for (const r of await (await caches.open(key)).keys()) names.push(new URL(r.url).pathname.slice(1));
      return names.sort();
    });
    const built = readdirSync(BUILD, { recursive: true, withFileTypes: true })
      .filter((e) => e.isFile() && e.name !== 'sw.js' && !/^volterna(-cli\.|\.mjs$)/.test(e.name))
      .map((e) => join(e.parentPath ?? e.path, e.name).slice(BUILD.length + 1))
      .sort();
    equal(kept, built, 'cached files');
  },

  async 'at 360 × 640 nothing overflows sideways'(context, origin) {
    const page = await openPage(context, origin);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    const overflow = () => page.evaluate(() => document.scrollingElement.scrollWidth - window.innerWidth);
    const states = {};
    states.start = await overflow();
    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezNum');
    states.tables = await overflow();
    await calculateAs(page, 'optRezEkuacione');
    states.equations = await overflow();
    await page.click('#CmdShembulli');
    for (let i = 0; i < 22; i++) await page.click('#CmdNext');
    states.example = await overflow();
    await page.click('#CmdHelp');
    states.help = await overflow();
    equal(Object.entries(states).filter(([, px]) => px > 0), [], 'states wider than the screen (px)');
  },

  async 'no serious or critical accessibility violation, light and dark'(context, origin) {
    const page = await openPage(context, origin);
    const violations = [];
    const audit = async (state) => {
      // Evaluated from outside the page, so its policy does not block it.
      await page.evaluate(axeSource);
      const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return {
          rules: result.passes.length + result.violations.length,
          bad: result.violations
            .filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
        };
      });
      check(found.rules > 10, `${state}: axe checked only ${found.rules} rules`);
      violations.push(...found.bad.map((v) => `${state}: ${v}`));
    };
    await page.emulateMedia({ reducedMotion: 'reduce' });
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      await audit(`${colorScheme}, start`);
      await typeIntoField(page, exampleText);
      await calculateAs(page, 'optRezNum');
      await audit(`${colorScheme}, results`);
      await page.click('#CmdShembulli');
      for (let i = 0; i < 22; i++) await page.click('#CmdNext');
      await audit(`${colorScheme}, example`);
    }
    equal(violations, [], 'violations');
  },
};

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
