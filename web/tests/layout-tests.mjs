// The page on a phone: the tables' heading and first column staying while
// the rest scrolls, the results brought up after a calculation, a figure
// opened over the whole screen.
import { openPage, typeIntoField } from './support.mjs';
import { calculateAs, check, equal, exampleText, nodeRows, printedLines } from './page-checks.mjs';

// Where an element stands on the screen.
function placeOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return { left: Math.round(box.left), top: Math.round(box.top), width: box.width };
  });
}

export const tests = {
  async 'at 360 the tables keep their heading and first column in place; the lines read as the file'(context, origin) {
    const page = await openPage(context, origin);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezNum');
    // The lines are the results file's, whatever the page does with them.
    equal(nodeRows(await printedLines(page)).length, 5, 'node rows');

    const tables = await page.$$eval('#results-view .printed-table', (found) => {
      if (found.length === 2) found[1].id = 'branch-table';
      return found.length;
    });
    equal(tables, 2, 'tables: the nodes and the branches');
    const table = '#branch-table';
    const body = `${table} .table-body`;
    const firstCell = `${body} .line:first-child .first-column`;
    const headingCell = `${table} .table-head .line:first-child .first-column`;
    // Where the first row's values (after its first column) start.
    const valuesLeft = () =>
      page.$eval(`${body} .line:first-child`, (line) => {
        const range = document.createRange();
        range.selectNodeContents(line.lastChild);
        return Math.round(range.getBoundingClientRect().left);
      });
    // The branch table is wider than the phone: it scrolls by itself.
    const widths = await page.$eval(body, (element) => [element.scrollWidth, element.clientWidth]);
    check(widths[0] > widths[1] + 120, `the branch table fits (${widths})`);

    // Sideways: the first column stays at the left, the rest moves.
    const before = await placeOf(page, firstCell);
    const valuesBefore = await valuesLeft();
    await page.$eval(body, (element) => element.scrollBy(120, 0));
    await page.waitForTimeout(100);
    equal((await placeOf(page, firstCell)).left, before.left, 'first column after scrolling sideways');
    equal(await valuesLeft(), valuesBefore - 120, 'the values after scrolling sideways');
    equal((await placeOf(page, headingCell)).left, before.left, "heading's first column after scrolling sideways");
    equal(
      await page.$eval(`${table} .table-head`, (head) => head.scrollLeft),
      120,
      'the heading scrolled with the rows',
    );

    // Down the page: the heading stays at the top of the screen while its
    // rows pass beneath it.
    await page.$eval(body, (element) => {
      const lines = element.querySelectorAll('.line');
      window.scrollBy(0, lines[6].getBoundingClientRect().top - 10);
    });
    await page.waitForTimeout(100);
    equal((await placeOf(page, `${table} .table-head`)).top, 0, 'heading at the top of the screen');
  },

  async 'at 360 a calculation brings its results up; a figure opens over the whole screen'(context, origin) {
    const page = await openPage(context, origin);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await typeIntoField(page, exampleText);
    await calculateAs(page, 'optRezNum');
    await page.waitForTimeout(100);
    equal((await placeOf(page, '#results')).top, 0, 'the results at the top of the screen');

    await page.click('#CmdZmadhoDegen');
    await page.waitForSelector('#figure-viewer[open]');
    const drawn = await page.$eval('#ImgDegaePergjithesuar', (image) => image.width);
    const shown = await placeOf(page, '#figure-viewer img');
    check(shown.width >= drawn, `the figure opened at ${shown.width} px, drawn at ${drawn} px`);
    check(shown.width > (await placeOf(page, '#ImgDegaePergjithesuar')).width, 'no larger than on the page');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#figure-viewer:not([open])', { state: 'attached' });
  },
};
