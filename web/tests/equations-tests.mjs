// The "ekuacionet" view's browser tests: the system as it is written, the
// elimination steps with the pivot and the changed entries marked, a solve
// that stopped, and the step matrices of a large system shown on request.
// Expected values are worked by hand from the circuits' branches.
import { openPage, pasteIntoField, typeIntoField } from './support.mjs';
import { calculateAs, check, equal, exampleText, printedLines, successMessage } from './page-checks.mjs';

const SOLVE_FAILED = 'Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)';

// A circuit file's text from its branch lines.
function circuitText(nodes, branches) {
  return [
    'Numri i nyjeve:',
    String(nodes),
    'Numri i degeve:',
    String(branches.length),
    'Informacioni per deget (referoju figures):',
    'NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi',
    ...branches,
    '',
  ].join('\n');
}

// "a + j b" or "a - j b" as the equations view writes a complex value.
function complexValue(text) {
  const found = /^\s*(-?[\d.]+)(?:\s*([+-])\s*j\s*([\d.]+))?\s*$/.exec(text);
  if (!found) throw new Error(`not a complex value: "${text}"`);
  const imaginary = found[3] === undefined ? 0 : Number(found[3]) * (found[2] === '-' ? -1 : 1);
  return { re: Number(found[1]), im: imaginary };
}

// Equal to four significant digits, as the view writes its numbers.
function near(actual, expected, what) {
  const close = (a, e) => Math.abs(a - e) <= 5e-4 * Math.max(Math.abs(e), 1e-3);
  check(close(actual.re, expected.re) && close(actual.im, expected.im), `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function add(a, b) {
  return { re: a.re + b.re, im: a.im + b.im };
}

function divide(a, b) {
  const d = b.re * b.re + b.im * b.im;
  return { re: (a.re * b.re + a.im * b.im) / d, im: (a.im * b.re - a.re * b.im) / d };
}

// The matrix rows printed after step `step`'s heading "Hapi k — ...": for
// each row, its label and its cells (text, mark, colour); the pivot's row
// and column counted from 1.
async function stepMatrix(page, step) {
  return page.$$eval(
    '#results-view pre.printed .line',
    (lines, caption) => {
      const start = lines.findIndex((line) => line.textContent.trim().startsWith(caption));
      if (start < 0) return null;
      const rows = [];
      for (const line of lines.slice(start + 2)) {
        const label = /^\s*(R\d+)/.exec(line.textContent);
        if (!label) break;
        const cells = [...line.querySelectorAll('[class^="mark-"]')].map((cell) => ({
          text: cell.textContent,
          mark: cell.className.slice('mark-'.length),
          colour: getComputedStyle(cell).color,
        }));
        rows.push({ label: label[1], cells });
      }
      return rows;
    },
    `Hapi ${step} — `,
  );
}

function pivotsOf(rows) {
  const found = [];
  rows.forEach((row, r) => row.cells.forEach((cell, c) => cell.mark === 'pivot' && found.push([r + 1, c + 1])));
  return found;
}

// The words of step k's division by its pivot: the pivot's value.
function pivotValue(lines, step) {
  const line = lines.find((l) => l.includes(`rreshti ${step} pjesëtohet me pivotin`));
  check(line, `no division by the pivot of step ${step}`);
  return complexValue(line.split(' = ').pop());
}

// WCAG's contrast ratio of two "rgb(r, g, b)" colours.
function contrast(first, second) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((v) => {
      const s = Number(v) / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The example's node 1 joins branch 1 (to node 2, 15 + j3) and branch 2 (to
// node 3, 5 - j1), and node 4 neither; its current source 3 + j2 leaves it.
const ONE = { re: 1, im: 0 };
const Z1 = { re: 15, im: 3 };
const Z2 = { re: 5, im: -1 };
const Y11 = add(divide(ONE, Z1), divide(ONE, Z2));

export const tests = {
  async 'the example: the system as written, then step 1 with its pivot Y11 in red and the entries it changed in blue, light and dark'(context, origin) {
    const page = await openPage(context, origin);
    await typeIntoField(page, exampleText);
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      equal(await calculateAs(page, 'optRezEkuacione'), successMessage, `${colorScheme}: closing message`);
      const lines = await printedLines(page);
      for (const heading of ['Si shkruhet sistemi:', 'Hapat e zgjidhjes:', 'Hapi 1:', 'Hapi 4:']) {
        check(lines.some((l) => l.trim() === heading), `${colorScheme}: no "${heading}"`);
      }
      near(pivotValue(lines, 1), Y11, 'the pivot of step 1, Y(1,1) = 1/Z1 + 1/Z2');

      const rows = await stepMatrix(page, 1);
      check(rows, `${colorScheme}: no matrix after step 1`);
      equal(rows.map((row) => row.label), ['R1', 'R2', 'R3', 'R4'], 'rows after step 1');
      // The pivot's cell, divided by itself, is 1.
      equal(pivotsOf(rows), [[1, 1]], 'where the pivot of step 1 stands');
      equal(rows[0].cells[0].text.trim(), '1', 'the pivot divided by itself');
      // Step 1 writes the rest of R1 and, in R2 and R3 (Y21, Y31 not 0), every
      // entry from column 1 on; R4 (Y41 = 0) it keeps.
      const marks = rows.map((row) => row.cells.map((cell) => cell.mark).join(' '));
      equal(marks, [
        'pivot changed changed changed changed',
        'changed changed changed changed changed',
        'changed changed changed changed changed',
        'kept kept kept kept kept',
      ], 'marks after step 1');
      // a₁(1,2) = Y12 / Y11, Y12 = −1/Z1; a₁(1,J) = J1 / Y11, J1 = −(3 + j2).
      near(complexValue(rows[0].cells[1].text), divide(divide({ re: -1, im: 0 }, Z1), Y11), 'a₁(1,2)');
      near(complexValue(rows[0].cells[4].text), divide({ re: -3, im: -2 }, Y11), 'a₁(1,J)');

      const pivot = rows[0].cells[0].colour;
      const changed = rows[0].cells[1].colour;
      const kept = rows[3].cells[0].colour;
      const printed = await page.$eval('#results-view pre.printed', (pre) => getComputedStyle(pre).color);
      const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      equal(kept, printed, `${colorScheme}: a kept entry in the printed colour`);
      if (colorScheme === 'light') {
        equal([pivot, changed], ['rgb(200, 0, 0)', 'rgb(0, 0, 170)'], 'pivot and changed colours');
      } else {
        const [r, g, b] = pivot.match(/\d+/g).map(Number);
        check(r > g + 100 && r > b + 100, `dark: the pivot not red: ${pivot}`);
        const [cr, cg, cb] = changed.match(/\d+/g).map(Number);
        check(cb > cr + 60 && cb > cg, `dark: a changed entry not blue: ${changed}`);
        check(changed !== printed, 'dark: a changed entry in the printed colour');
      }
      for (const [what, colour] of [['pivot', pivot], ['changed', changed]]) {
        check(contrast(colour, background) >= 4.5, `${colorScheme}: ${what} ${colour} on ${background} too faint`);
      }
    }
  },

  async 'a circuit of two separate groups of nodes shows its system and its steps up to the stop'(context, origin) {
    const page = await openPage(context, origin);
    // Nodes 1 and 2 are joined to each other only; node 4 is the reference.
    // Step 1 divides R1 by Y11 = 1/2; step 2's pivot Y22 − Y21·Y12/Y11 =
    // 1/2 − 1/2 is 0.
    await pasteIntoField(page, circuitText(4, ['1, 2, 2, 0, 1', '3, 4, 4, 0, 1']));
    equal(await calculateAs(page, 'optRezEkuacione'), SOLVE_FAILED, 'closing message');
    const lines = await printedLines(page);
    check(lines.some((l) => l.trim() === 'Si shkruhet sistemi:'), 'no writing of the system');
    check(lines.some((l) => l.includes('Sistemi si matricë [Y | J]:')), 'no system');
    near(pivotValue(lines, 1), { re: 0.5, im: 0 }, 'the pivot of step 1');
    const rows = await stepMatrix(page, 1);
    equal(pivotsOf(rows), [[1, 1]], 'where the pivot of step 1 stands');
    const stop = lines.findIndex((l) => l.trim() === 'Hapi 2:');
    check(stop > 0, 'no step 2');
    check(/dështon te nyja 2/.test(lines[stop + 1]), `step 2 does not tell the stop: ${lines[stop + 1]}`);
    check(/Nyjet 1 dhe 2 nuk lidhen me nyjen e tokëzuar 4/.test(lines[stop + 2]), `no nodes cut off: ${lines[stop + 2]}`);
    check(!lines.some((l) => l.trim() === 'Hapi 3:'), 'a step after the stop');
    check(await page.locator('#results-tools').isHidden(), 'results offered after a failed solve');
  },

  async 'seven unknowns: a step\'s matrix shows when its heading is pressed, and hides when pressed again'(context, origin) {
    const page = await openPage(context, origin);
    // A ring of eight 1 Ω branches; node 8 is the reference. The tridiagonal
    // system's pivots are 2, 3/2, 4/3, ...; R3's entry in column 3 after
    // step 3 is the pivot.
    const ring = [1, 2, 3, 4, 5, 6, 7].map((a) => `${a}, ${a + 1}, 1, 0, 0`);
    await pasteIntoField(page, circuitText(8, [...ring, '8, 1, 1, 7, 0']));
    equal(await calculateAs(page, 'optRezEkuacione'), successMessage, 'closing message');
    const captions = async () => (await printedLines(page)).filter((l) => / — a. = \[Y \| J\] pas hapit/.test(l)).map((l) => l.trim());
    equal(await captions(), [], 'matrices before any heading is pressed');
    near(pivotValue(await printedLines(page), 3), { re: 4 / 3, im: 0 }, 'the pivot of step 3');
    const heading = (step) => page.locator(`#CmdHapi${step}`);
    equal(await page.locator('#results-view button.step-heading').allTextContents(), [1, 2, 3, 4, 5, 6, 7].map((k) => `Hapi ${k}:`), 'step headings');

    await heading(3).click();
    equal(await captions(), ['Hapi 3 — a₃ = [Y | J] pas hapit 3'], 'matrix after step 3 pressed');
    equal(await heading(3).getAttribute('aria-expanded'), 'true', 'step 3 expanded');
    const rows = await stepMatrix(page, 3);
    equal(rows.map((row) => row.label), ['R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'R7'], 'rows after step 3');
    equal(pivotsOf(rows), [[3, 3]], 'where the pivot of step 3 stands');
    // The matrix follows step 3's operations, before step 4.
    const lines = await printedLines(page);
    const caption = lines.findIndex((l) => l.includes('Hapi 3 — '));
    const operations = lines.slice(lines.findIndex((l) => l.trim() === 'Hapi 3:') + 1, caption);
    check(operations.length > 0 && operations.every((l) => !/^\s*Hapi /.test(l)), 'the matrix not after step 3');
    equal(lines.slice(caption).find((l) => /^\s*Hapi \d+:/.test(l))?.trim(), 'Hapi 4:', 'the step after the matrix');

    // From the keyboard: another step's matrix takes its place, and step 5's
    // heading stays where it was on the screen though step 3's matrix above
    // it went away.
    await heading(5).focus();
    const before = (await heading(5).boundingBox()).y;
    await page.keyboard.press('Enter');
    equal(await captions(), ['Hapi 5 — a₅ = [Y | J] pas hapit 5'], 'matrix after step 5 pressed');
    check(Math.abs((await heading(5).boundingBox()).y - before) < 1, 'step 5\'s heading moved on the screen');
    equal(await heading(3).getAttribute('aria-expanded'), 'false', 'step 3 still expanded');
    await page.keyboard.press('Space');
    equal(await captions(), [], 'matrices after step 5 pressed again');
    equal(await heading(5).getAttribute('aria-expanded'), 'false', 'step 5 still expanded');
  },
};

