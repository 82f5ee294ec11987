// "Provo vetë": the example's potentials as tests/data/example.zgj prints
// them, typed in either form, marked; a wrong one told by the node it
// unbalances; the answers kept for the circuit; the solution shown.
import { openPage, pasteIntoField } from './support.mjs';
import {
  seriousViolations,
  cp1252,
  exampleResults,
  exampleText,
  nodeRows,
  equal,
  check,
  until,
  closeMessage,
  printedLines,
} from './page-checks.mjs';

// Node 1 ... 4 of example.zgj: -21.92 + j9.04, 24.48∠100.75°,
// -12.18 + j13.65, 6.99∠122.08°.
const rightAnswers = ['-21.92 + j9.04', '24,48∠100,75°', '-12.18+j 13.65', '6.99<122.08'];

// "Provo vetë" on a circuit, its panel in place of any earlier one.
async function practise(page, circuit = exampleText) {
  await pasteIntoField(page, circuit);
  const before = await page.$('#practice');
  await page.click('#CmdProvo');
  if (before) await until(async () => !(await before.evaluate((panel) => panel.isConnected)), 'the panel not replaced');
  await page.waitForSelector('#practice');
}

async function answer(page, answers) {
  for (const [i, text] of answers.entries()) await page.fill(`#practice-V${i + 1}`, text);
  await page.click('#CmdKontrollo');
}

function marks(page) {
  return page.$$eval('#practice .practice-answer input[id^="practice-V"]', (inputs) =>
    inputs.map((input) => ({
      mark: document.getElementById(`${input.id}-mark`).textContent,
      invalid: input.getAttribute('aria-invalid'),
    })),
  );
}

const right = { mark: '✓ e saktë', invalid: null };
const wrong = { mark: '✗ e gabuar', invalid: 'true' };

export const tests = {
  async 'practice: right answers in either form, a wrong potential told by the node it unbalances'(context, origin) {
    const page = await openPage(context, origin);
    await practise(page);
    const task = await page.textContent('#practice-task');
    check(/nyjeve 1 … 4, me nyjen 5 të tokëzuar/.test(task), `task: ${task}`);
    equal(await page.$$eval('#practice input[id^="practice-I"]', (inputs) => inputs.length), 8, 'branch current inputs');
    // No value of the solution on the page before it is asked for.
    const body = await page.textContent('body');
    check(!/21[.,]92|23[.,]71|157[.,]58/.test(body), 'a value of the solution on the page');

    await answer(page, rightAnswers);
    equal(await marks(page), [right, right, right, right], 'marks of the tables\' values');
    equal(await page.textContent('#practice-summary'), 'Kontrolli: 4 të sakta, nga 4 përgjigje.', 'summary');
    equal(await page.textContent('#practice-balance'), '', 'balance with every potential right');

    // V1 a volt off in its real part: node 1's residual is |Y11| · 1 V,
    // |1/(15 + j3) + 1/(5 - j)| = 0.2577 S, give or take 0.002 A from the
    // rounding of V2 and V3; node 3's is |1/(5 - j)| · 1 V = 0.196 A.
    await answer(page, ['-20.92 + j9.04', ...rightAnswers.slice(1)]);
    equal(await marks(page), [wrong, right, right, right], 'marks with V1 off');
    const balance = await page.textContent('#practice-balance');
    check(/^Në nyjen 1 rrymat nuk balancohen: mbeten 0[.,]26 A\.$/.test(balance), `balance: ${balance}`);
    check(!/21[.,]92|9[.,]04|23[.,]71/.test(balance), 'the balance gives the answer away');
    equal(await page.textContent('#practice-summary'), 'Kontrolli: 3 të sakta, 1 e gabuar, nga 4 përgjigje.', 'summary');

    await answer(page, ['-21.92 + j9.04', '3 + 4', '', 'abc']);
    equal(await page.textContent('#practice-V2-note'), 'Dy pjesë reale: shkruani a + jb.', 'why V2 is not read');
    equal(await page.textContent('#practice-V4-note'), 'Shenja «a» nuk njihet.', 'why V4 is not read');
    equal(await page.getAttribute('#practice-V4', 'aria-invalid'), 'true', 'V4 unread, invalid');
    equal(await page.textContent('#practice-balance'), '', 'balance without every potential');
  },

  async 'practice: the answers come back for the same circuit after a reload'(context, origin) {
    const page = await openPage(context, origin);
    await practise(page);
    const typed = ['-21.92 + j9.04', '', '-12.18+j 13.65', '6.99<122.08'];
    for (const [i, text] of typed.entries()) await page.fill(`#practice-V${i + 1}`, text);
    await page.click('#practice-currents summary');
    await page.fill('#practice-I3', '3.01 + j2.16');
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await practise(page);
    const values = await page.$$eval('#practice input[id^="practice-V"]', (inputs) => inputs.map((i) => i.value));
    equal(values, typed, 'potentials after the reload');
    equal(await page.inputValue('#practice-I3'), '3.01 + j2.16', 'branch current after the reload');
    check(await page.isVisible('#practice-I3'), 'the kept branch current hidden');
    // Another circuit starts empty.
    await practise(page, exampleText.replace('4 +j6', '4 +j7'));
    equal(await page.inputValue('#practice-V1'), '', 'another circuit\'s V1');
  },

  async 'practice: "Trego zgjidhjen" shows the node table, a circuit not calculable is told'(context, origin) {
    const page = await openPage(context, origin);
    await practise(page);
    await page.check('#optRezEkuacione');
    await page.click('#CmdTregoZgjidhjen');
    await closeMessage(page);
    check(await page.isChecked('#optRezNum'), 'numerike not chosen');
    equal(nodeRows(await printedLines(page)), nodeRows(cp1252.decode(exampleResults).split('\r\n')), 'node table');
    check(await page.isVisible('#practice'), 'the panel gone with the solution');

    await pasteIntoField(page, '5\n');
    await page.click('#CmdProvo');
    equal(await closeMessage(page), 'GABIM në strukturen e të dhënave në skedarin qarku.txt', 'an unreadable circuit');
    equal(await page.$('#practice'), null, 'a panel for a circuit not calculable');
  },

  async 'practice marked: no serious or critical accessibility violation, light and dark'(context, origin) {
    const page = await openPage(context, origin);
    const violations = [];
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      await practise(page);
      await page.$eval('#practice-currents', (details) => (details.open = true));
      await page.fill('#practice-I1', 'x');
      await answer(page, ['-20.92 + j9.04', ...rightAnswers.slice(1)]);
      const bad = await seriousViolations(page, '#practice');
      violations.push(...bad.map((v) => `${colorScheme}: ${v}`));
    }
    equal(violations, [], 'violations');
  },

  async 'at 360: practice answers fit the phone'(context, origin) {
    const page = await openPage(context, origin);
    await practise(page);
    await answer(page, rightAnswers);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `the page scrolls sideways by ${overflow} px`);
    equal(await page.getAttribute('#practice-V1', 'inputmode'), 'text', 'inputmode');
  },
};
