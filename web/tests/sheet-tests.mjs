// The exercise sheet on the page: drawn as the desktop program draws it
// (its circuit files byte for byte), opened from its link, checked as the
// command line checks its options, and printed an exercise a page.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { REPO, openPage, typeIntoField } from './support.mjs';
import { seriousViolations, check, cp1252, downloaded, equal, unsavedQuestion } from './page-checks.mjs';

const DESKTOP = join(REPO, 'build', 'window', 'volterna');

// The circuit files `volterna --exercises COUNT --seed SEED` writes, by
// name; nothing when the desktop program is not built.
function desktopCircuits(count, seed) {
  if (!existsSync(DESKTOP)) {
    console.log(`      skipped: ${DESKTOP} is missing (cmake --build build --target volterna)`);
    return undefined;
  }
  const folder = mkdtempSync(join(tmpdir(), 'fleta-'));
  try {
    const env = { ...process.env, LC_ALL: 'C.UTF-8' };
    for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM']) delete env[name];
    execFileSync(DESKTOP, ['--exercises', String(count), '--seed', String(seed), join(folder, 'fleta')], { env });
    const names = Array.from({ length: count }, (_, k) => `ushtrimi-0${k + 1}.txt`);
    return new Map(names.map((name) => [name, readFileSync(join(folder, 'fleta', name))]));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function openPanel(page) {
  await page.click('#CmdFleta');
  await page.waitForSelector('#sheet-form');
}

async function drawSheet(page, fields) {
  for (const [id, value] of Object.entries(fields)) await page.fill(`#${id}`, value);
  await page.click('#CmdKrijoFleten');
}

// Every exercise's circuit file as the page offers it, by name.
async function offeredCircuits(page) {
  const files = new Map();
  for (const link of await page.$$('#sheet-output a[download]')) {
    const file = await downloaded(page, () => link.click());
    files.set(file.name, file.bytes);
  }
  return files;
}

function sameFiles(offered, desktop) {
  equal([...offered.keys()], [...desktop.keys()], 'circuit file names');
  for (const [name, bytes] of desktop) check(offered.get(name).equals(bytes), `${name} differs from the desktop's`);
}

async function sectionTexts(page, selector) {
  return page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent));
}

export const tests = {
  async 'a sheet of seed 6: the circuits of volterna --exercises 3 --seed 6, its link, one into the field'(context, origin) {
    const desktop = desktopCircuits(3, 6);
    if (!desktop) return;
    const page = await openPage(context, origin);
    await openPanel(page);
    await drawSheet(page, { SheetSeed: '6' });
    await page.waitForSelector('#sheet-answers');
    equal(await sectionTexts(page, '.sheet-exercise .sheet-title'), ['Ushtrimi 1', 'Ushtrimi 2', 'Ushtrimi 3'], 'titles');
    equal(await sectionTexts(page, '.sheet-exercise .sheet-subtitle'), Array(3).fill('Fleta e ushtrimeve me --seed 6'), 'subtitles');
    equal(await page.textContent('#sheet-answers .sheet-title'), 'Përgjigjet', 'answers title');
    equal(await page.evaluate(() => location.hash), '#fleta=3&nyjet=3-5&lloji=dc&seed=6', 'the address');
    sameFiles(await offeredCircuits(page), desktop);
    // Each section shows its circuit file's text and its drawing.
    const tables = await sectionTexts(page, '.sheet-exercise pre');
    tables.forEach((table, k) => {
      const lines = cp1252.decode(desktop.get(`ushtrimi-0${k + 1}.txt`)).split('\r\n').filter((line) => line !== '');
      for (const line of lines) check(table.includes(line), `exercise ${k + 1} lacks its file's line "${line}"`);
      // Nodes of one digit: the arrows A → B of the heading and the rows in one column.
      const rows = table.split('\n\n')[0].split('\n').slice(1);
      const arrows = new Set(rows.map((row) => row.indexOf('→')));
      check(arrows.size === 1 && !arrows.has(-1), `exercise ${k + 1}: the table's columns do not line up:\n${rows.join('\n')}`);
    });
    equal(await page.locator('.sheet-exercise .sheet-drawing svg').count(), 3, 'drawings');

    // Typed text is asked about before the exercise takes the field.
    await typeIntoField(page, 'teksti im');
    await page.click('#CmdVendoseUshtrimin2');
    equal(await page.textContent('#message-box-text'), unsavedQuestion, 'question');
    await page.click('#message-box .message-button:text("Mos ruaj")');
    // The field as loading the file leaves it: a line a line of the file.
    const lines = cp1252.decode(desktop.get('ushtrimi-02.txt')).split('\r\n');
    await page.waitForSelector('#message-box:not([open])', { state: 'attached' });
    equal(await page.$$eval('#TxtInerFile .cm-line', (shown) => shown.map((l) => l.textContent)), lines, 'field');
    equal(await page.textContent('#LblEmerFile-name'), 'ushtrimi-02.txt', 'file name');
  },

  async 'the link #fleta=3&nyjet=3-5&lloji=dc&seed=6 opens that sheet; a broken link says why'(context, origin) {
    const desktop = desktopCircuits(3, 6);
    if (!desktop) return;
    const page = await context.newPage();
    await page.goto(`${origin}/#fleta=3&nyjet=3-5&lloji=dc&seed=6`);
    await page.waitForSelector('#sheet-answers');
    sameFiles(await offeredCircuits(page), desktop);
    const form = await page.$$eval('#sheet-form input[type="text"]', (inputs) => inputs.map((i) => i.value));
    equal(form, ['3', '3', '5', '', '', '6'], 'the form as the link fills it');
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    await page.click('#CmdKopjoLidhjenEFletes');
    await page.waitForSelector('#share-panel[open]');
    const link = `${origin}/#fleta=3&nyjet=3-5&lloji=dc&seed=6`;
    equal(await page.inputValue('#share-link'), link, 'the link shown');
    equal(await page.evaluate(() => navigator.clipboard.readText()), link, 'the link copied');
    await page.click('#share-close');

    const broken = [
      ['#fleta=3&nyjet=9-3&lloji=dc&seed=6', "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '9-3'."],
      ['#fleta=100&lloji=ac&seed=1', "--exercises pret numrin e ushtrimeve, nga 1 deri 99: '100'."],
      ['#fleta=2&nyjet=3-5&lloji=xx&seed=1', 'lloji pret dc ose ac.'],
      ['#fleta=2&nyjet=3-5&lloji=dc', 'seed pret një numër të plotë.'],
      ['#fleta=2&faqe=1&lloji=dc&seed=1', '"faqe" nuk njihet.'],
    ];
    for (const [fragment, reason] of broken) {
      await page.goto(`${origin}/${fragment}`);
      await page.waitForSelector('#sheet-error:not([hidden])');
      equal(await page.textContent('#sheet-error'), 'Lidhja e fletës nuk vlen: ' + reason, fragment);
      equal(await page.locator('.sheet-exercise').count(), 0, `sections after ${fragment}`);
      check(await page.isVisible('#sheet-form'), `the form hidden after ${fragment}`);
    }
  },

  async "the form's checks are the command line's; a seed of its own is shown and makes the sheet again"(context, origin) {
    const page = await openPage(context, origin);
    await openPanel(page);
    // The sentences of `volterna --exercises` for the same values.
    const refused = [
      [{ SheetCount: '0' }, "--exercises pret numrin e ushtrimeve, nga 1 deri 99: '0'."],
      [{ SheetCount: '2', SheetNodesFrom: '1', SheetNodesTo: '4' }, "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '1-4'."],
      [{ SheetNodesFrom: '3', SheetNodesTo: '5', SheetBranchesFrom: '3', SheetBranchesTo: '4' }, '--branches: një qark me 5 nyje ka të paktën 5 degë.'],
      [{ SheetBranchesFrom: '6', SheetBranchesTo: '9' }, '--branches: një qark me 3 nyje ka të shumtën 5 degë.'],
      [{ SheetBranchesFrom: '', SheetBranchesTo: '', SheetSeed: '-1' }, "--seed pret një numër të plotë nga 0 deri 18446744073709551615: '-1'."],
    ];
    for (const [fields, sentence] of refused) {
      await drawSheet(page, fields);
      equal(await page.textContent('#sheet-error'), sentence, JSON.stringify(fields));
      equal(await page.locator('.sheet-exercise').count(), 0, `sections after ${JSON.stringify(fields)}`);
    }
    // Five nodes take 5 to 9 branches, three nodes 3 to 5: 4-9 is narrowed.
    await drawSheet(page, { SheetSeed: '5', SheetBranchesFrom: '4', SheetBranchesTo: '9' });
    await page.waitForSelector('#sheet-answers');
    equal(
      await page.textContent('#sheet-note'),
      'Një qark me n nyje ka nga n deri 2n − 1 degë: --branches 4-9 ngushtohet brenda këtyre kufijve për çdo qark.',
      'narrowed',
    );
    equal(await page.evaluate(() => location.hash), '#fleta=2&nyjet=3-5&deget=4-9&lloji=dc&seed=5', 'the address with branches');

    await drawSheet(page, { SheetCount: '2', SheetBranchesFrom: '', SheetBranchesTo: '', SheetSeed: '' });
    await page.check('#SheetAc');
    await page.click('#CmdKrijoFleten');
    await page.waitForSelector('#sheet-answers');
    const seed = await page.inputValue('#SheetSeed');
    check(/^[0-9]+$/.test(seed), `the seed shown: "${seed}"`);
    equal(await page.textContent('#sheet-exercise-1 .sheet-subtitle'), `Fleta e ushtrimeve me --seed ${seed}`, 'subtitle');
    const first = await sectionTexts(page, '.sheet-exercise pre');
    // An AC exercise gives every branch a reactance: "A, B, R+jX, ...".
    const branchLines = first.join('\n').split('\n').filter((line) => /^\d+, \d+, /.test(line));
    check(branchLines.length > 0 && branchLines.every((line) => line.split(', ')[2].includes('j')), `AC branches without X:\n${branchLines.join('\n')}`);
    await page.click('#CmdKrijoFleten');
    await page.waitForSelector('#sheet-answers');
    equal(await sectionTexts(page, '.sheet-exercise pre'), first, 'the same seed, the same sheet');
  },

  async 'printed: an exercise a page, the answers on their own, nothing else of the page'(context, origin) {
    const page = await context.newPage();
    await page.goto(`${origin}/#fleta=2&nyjet=3-4&lloji=dc&seed=6`);
    await page.waitForSelector('#sheet-answers');
    // The browser's print dialog stays shut; the page is laid out for print.
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.click('#CmdShtypFleten');
    await page.emulateMedia({ media: 'print' });
    const breaks = await page.$$eval('.sheet-exercise, .sheet-answers', (sections) => sections.map((s) => getComputedStyle(s).breakBefore));
    equal(breaks, ['page', 'page', 'page'], 'break before each section');
    const shown = (selector) =>
      page.$$eval(selector, (nodes) => nodes.map((n) => `${n.id || n.className}: ${getComputedStyle(n).display !== 'none'}`));
    const hidden = await shown('.caption, .input-part, .branch-figure, #results, #sheet-form, #sheet-tools, .sheet-actions');
    check(hidden.length === 8 && hidden.every((item) => item.endsWith('false')), `on paper: ${hidden}`);
    const printed = await shown('#sheet-output, .sheet-task, .sheet-exercise pre, .sheet-drawing, .sheet-answers pre');
    check(printed.length === 8 && printed.every((item) => item.endsWith('true')), `not on paper: ${printed}`);
  },

  async 'a sheet without a serious or critical accessibility violation, light and dark'(context, origin) {
    const page = await context.newPage();
    const violations = [];
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      await page.goto(`${origin}/#fleta=2&nyjet=3-4&lloji=ac&seed=9`);
      await page.waitForSelector('#sheet-answers');
      const found = await seriousViolations(page);
      violations.push(...found.map((v) => `${colorScheme}: ${v}`));
    }
    equal(violations, [], 'violations');
  },

  async 'at 360 a sheet fits the phone: nothing wider than the screen but its scrolling tables'(context, origin) {
    const page = await context.newPage();
    await page.goto(`${origin}/#fleta=1&nyjet=5&lloji=ac&seed=3`);
    await page.waitForSelector('#sheet-answers');
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 360, `the page is ${width} px wide`);
  },
};
