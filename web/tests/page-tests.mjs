// The page's browser tests of loading, typing, calculating, saving and
// the walk-through. Expected values come from the desktop program's files
// (tests/data, the window's sources) or are worked by hand.
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { BUILD, openPage, pasteIntoField, typeIntoField } from './support.mjs';
import {
  cp1252,
  exampleBytes,
  exampleLines,
  exampleText,
  exampleResults,
  axeSource,
  desktopInstructions,
  nodeRows,
  equal,
  check,
  until,
  closeMessage,
  calculateAs,
  printedLines,
  downloaded,
  unsavedQuestion,
  successMessage,
} from './page-checks.mjs';

export const tests = {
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
    // rows carry the "| J" column (the caption "[Y | J]" is no row). The
    // matrices of the elimination's steps come after "Hapat e zgjidhjes:".
    const steps = equations.findIndex((l) => l.trim() === 'Hapat e zgjidhjes:');
    check(steps > 0, 'no elimination steps');
    const system = equations.slice(0, steps);
    equal(system.filter((l) => /\|\s+(J|-?[\d.])/.test(l) && !l.includes('[Y | J]')).length, 5, 'rows of the nodal system');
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

  async 'typed text is asked about before a load or leaving replaces it; one undo brings it back'(context, origin) {
    const page = await openPage(context, origin);
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      void dialog.dismiss();
    });
    const fieldNow = () => page.$$eval('#TxtInerFile .cm-line', (lines) => lines.map((l) => l.textContent).join('\n'));
    const question = async (answer) => {
      await page.waitForSelector('#message-box[open]');
      equal(await page.textContent('#message-box-text'), unsavedQuestion, 'question');
      equal(await page.locator('#message-box button').allTextContents(), ['Ruaj', 'Mos ruaj', 'Anulo'], 'buttons');
      await page.click(`#message-box button:text-is("${answer}")`);
      await page.waitForSelector('#message-box:not([open])', { state: 'attached' });
    };
    // Nothing typed: leaving asks nothing.
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    equal(dialogs, [], 'questions on leaving the start-up text');

    const typed = '2\n1, 2, 7, 0, 0';
    await typeIntoField(page, typed);
    await page.setInputFiles('#File', { name: 'prova.txt', mimeType: 'text/plain', buffer: exampleBytes });
    await question('Anulo');
    equal(await fieldNow(), typed, 'the field after "Anulo"');
    equal(await page.textContent('#LblEmerFile-name'), 'File Name', 'file name after "Anulo"');

    await page.setInputFiles('#File', { name: 'prova.txt', mimeType: 'text/plain', buffer: exampleBytes });
    await question('Mos ruaj');
    await until(async () => (await page.textContent('#LblEmerFile-name')) === 'prova.txt', 'file opened');
    equal(await fieldNow(), exampleText, 'the field after the load');
    await page.keyboard.press('Control+z');
    equal(await fieldNow(), typed, 'the field after one undo');

    // A drop over it: "Ruaj" saves the typed text under the current name,
    // then the dropped file, its name in capitals, is opened.
    const drop = (files) =>
      page.evaluate((files) => {
        const data = new DataTransfer();
        for (const { name, bytes } of files) data.items.add(new File([new Uint8Array(bytes)], name));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
      }, files);
    const exampleFile = (name) => ({ name, bytes: [...exampleBytes] });
    const saved = await downloaded(page, async () => {
      await drop([exampleFile('X.TXT')]);
      await question('Ruaj');
    });
    equal([saved.name, saved.bytes.toString('latin1')], ['prova.txt', '2\r\n1, 2, 7, 0, 0\r\n'], 'saved before the drop');
    await until(async () => (await page.textContent('#LblEmerFile-name')) === 'X.TXT', 'X.TXT opened');
    equal(await fieldNow(), exampleText, 'the field after the drop');

    // Several files, or one that is no circuit file, are told and opened not.
    await drop([exampleFile('a.txt'), exampleFile('b.txt')]);
    equal(await closeMessage(page), 'Hapet vetëm një skedar qarku (.txt) njëherësh.', 'two files dropped');
    await drop([exampleFile('skema.svg')]);
    equal(await closeMessage(page), 'Nuk është skedar qarku (.txt): skema.svg', 'an .svg dropped');
    equal(await page.textContent('#LblEmerFile-name'), 'X.TXT', 'file name after the refused drops');

    // The loaded text asks nothing on leaving; a key typed does.
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    equal(dialogs, [], 'questions on leaving a loaded file');
    await typeIntoField(page, typed);
    await page.close({ runBeforeUnload: true });
    await until(async () => dialogs.length > 0, 'the question on closing');
    equal(dialogs, ['beforeunload'], 'questions on closing over typed text');
    check(!page.isClosed(), 'the page closed though the question was dismissed');
  },

  async 'after a failed calculation nothing of the one before is offered'(context, origin) {
    const page = await openPage(context, origin);
    // Node 2 is joined to nothing: the system has no solution.
    const unsolvable = 'a\n3\nb\n2\nc\nd\n1, 3, 10, 0, 0\n1, 3, 5, 0, 0\n';
    const offered = async () => ({
      tables: (await printedLines(page)).some((line) => /Potenciali i nyjes/.test(line)),
      tools: await page.isVisible('#results-tools'),
      zgj: await page.getAttribute('#download-zgj', 'href'),
      svg: await page.getAttribute('#download-svg', 'href'),
    });
    const nothing = { tables: false, tools: false, zgj: null, svg: null };
    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezNum');
    check((await offered()).tables && (await offered()).zgj, 'the example offers no results');
    await typeIntoField(page, unsolvable);
    equal(await calculateAs(page, 'optRezNum'), 'Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)', 'solve failure');
    equal(await offered(), nothing, 'offered after a failed solve');

    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezNum');
    await typeIntoField(page, '5\n');
    await page.click('#CmdStart');
    await closeMessage(page);
    equal(await offered(), nothing, 'offered after a reading error');

    // The example's text again, not calculated since: its drawing without
    // the example's results, as on a page that never calculated.
    await typeIntoField(page, exampleText);
    await page.check('#optRezSkema');
    const drawn = await page.$eval('#PicSkema svg', (svg) => svg.outerHTML);
    const fresh = await openPage(context, origin);
    await typeIntoField(fresh, exampleText);
    await fresh.check('#optRezSkema');
    equal(drawn, await fresh.$eval('#PicSkema svg', (svg) => svg.outerHTML), 'the drawing after the failures');
  },

  async 'every message stays until it is closed, however many follow'(context, origin) {
    const page = await openPage(context, origin);
    // 21 nodes in a chain: over the capacity, then the solve cannot go on.
    const branches = Array.from({ length: 20 }, (_, i) => `${i + 1}, ${i + 2}, 10, 1, 0`);
    await typeIntoField(page, ['a', '21', 'b', '20', 'c', 'd', ...branches].join('\n'));
    await page.click('#CmdStart');
    await page.waitForSelector('#message-box[open]');
    const first = await page.textContent('#message-box-text');
    equal(first, 'Versioni është i kufizuar deri 20 nyje dhe 30 degë', 'first message');
    await page.click('#message-box .message-ok');
    await until(async () => (await page.textContent('#message-box-text')) !== first, 'the second message');
    const second = await page.textContent('#message-box-text');
    // A late event of the first box must not close the second.
    await page.waitForTimeout(300);
    check(await page.isVisible('#message-box'), 'the second message closed on its own');
    equal(await closeMessage(page), second, 'the second message');
  },

  async 'a hundred thousand lines: one finding for the lines after the branches, keys answered at once'(context, origin) {
    const page = await openPage(context, origin);
    const extra = '1, 2, 10 + j2, 0, 0\n';
    const lines = exampleLines.length + 1;
    await pasteIntoField(page, exampleText + extra.repeat(100000 - exampleLines.length));
    const told = page.locator('#TxtInerFile-findings li');
    await told.first().waitFor({ state: 'attached', timeout: 30000 });
    const findings = await told.allTextContents();
    equal(findings.length, 1, `findings told: ${findings.slice(0, 3)}`);
    check(findings[0].startsWith(`Rreshti ${lines}, kujdes: `), `finding: ${findings[0]}`);
    // The one mark runs from that line to the last, a line typed at the end
    // taken in.
    const marked = (start) =>
      page.$$eval(
        '#TxtInerFile .cm-line',
        (shown, start) => shown.filter((l) => l.textContent.startsWith(start)).map((l) => l.querySelector('.cm-lintRange-warning') !== null),
        start,
      );
    const first = await marked('1, 2, 10 + j2');
    check(first.length > 0 && first.every(Boolean), `lines after the branches marked: ${first}`);
    await page.keyboard.press('Control+End');
    await page.keyboard.type('1, 2, 3, 0, 0');
    await until(async () => (await marked('1, 2, 3, 0, 0')).join() === 'true', 'the typed last line marked', 30000);
    check((await marked('1, 2, 10 + j2')).every(Boolean), 'the lines before the last not marked');
    equal(await told.count(), 1, 'findings told after the last line');
    // Keys typed into the long text: no task of the page's as long as a few
    // frames (the check of the whole text takes far longer).
    await page.evaluate(() => {
      window.__longTasks = [];
      new PerformanceObserver((list) => window.__longTasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
    });
    await page.keyboard.press('Control+Home');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    const longTasks = [];
    // Each key is checked after a pause in the typing, and a long task is
    // reported a moment after it ends.
    for (const key of ['7', 'Backspace']) {
      await page.keyboard.press(key);
      await page.waitForTimeout(1000);
      longTasks.push(...(await page.evaluate(() => new Promise((resolve) => setTimeout(() => resolve(window.__longTasks.splice(0)), 200)))));
    }
    check(longTasks.every((ms) => ms < 200), `tasks of ${longTasks.map(Math.round)} ms after a key`);
  },

  async 'numbers in Albanian with a comma, elsewhere as the browser writes them'(context, origin) {
    const rows = nodeRows(cp1252.decode(exampleResults).split('\r\n'));
    const withComma = rows.map((row) => row.replace(/(\d)\.(\d)/g, '$1,$2'));
    check(withComma.join() !== rows.join(), 'no decimal point in the node table');
    for (const [locale, expected] of [['sq-AL', withComma], ['sq', withComma], ['en-US', rows]]) {
      const own = await context.browser().newContext({ locale });
      try {
        const page = await openPage(own, origin);
        await typeIntoField(page, exampleText);
        await calculateAs(page, 'optRezNum');
        equal(nodeRows(await printedLines(page)), expected, `node table in ${locale}`);
      } finally {
        await own.close();
      }
    }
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
