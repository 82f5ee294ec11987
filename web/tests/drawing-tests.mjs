// The drawing of "skema" linked with the field, and its pan and zoom. Lines,
// nodes and branches are those of tests/data/example.txt.
import { openPage, typeIntoField } from './support.mjs';
import { seriousViolations, exampleLines, exampleText, equal, check, until } from './page-checks.mjs';

// Branch k stands on the k-th line after the one that names the fields.
const firstBranchLine = exampleLines.findIndex((line) => line.startsWith('NyjaA')) + 2;
const lineOfBranch = (branch) => firstBranchLine + branch - 1;
// Each branch's nodes A and B, as its line starts.
const branchEnds = exampleLines.slice(firstBranchLine - 1).map((line) => line.split(',').slice(0, 2).map(Number));
// Counted by hand in the file: node 3 is node A or B of branches 2 (1-3),
// 3 and 5 (3-5), 4 (2-3) and 6 (3-4).
const NODE_3_BRANCHES = [2, 3, 4, 5, 6];

async function openDrawing(context, origin, text = exampleText) {
  const page = await openPage(context, origin);
  await typeIntoField(page, text);
  await page.check('#optRezSkema');
  await page.locator('#PicSkema svg .branch[data-branch="8"]').waitFor({ state: 'attached' });
  await page.locator('#CmdSkemaPershtat').waitFor();
  // The mouse reaches what the window shows.
  await page.locator('#PicSkema').scrollIntoViewIfNeeded();
  return page;
}

// The groups with a shape drawn in the highlight's or the focus's colour,
// as "branch 3", "node 2".
function highlighted(page) {
  return page.$$eval('#PicSkema svg .branch, #PicSkema svg .node', (groups) => {
    const probe = document.body.appendChild(document.createElement('div'));
    const colourOf = (name) => {
      probe.style.color = getComputedStyle(document.getElementById('PicSkema')).getPropertyValue(name);
      return getComputedStyle(probe).color;
    };
    const marks = [colourOf('--drawing-halo'), colourOf('--drawing-ring')];
    probe.remove();
    return groups
      .filter((group) => [...group.children].some((shape) => marks.includes(getComputedStyle(shape).stroke)))
      .map((group) => (group.classList.contains('node') ? `node ${group.dataset.node}` : `branch ${group.dataset.branch}`));
  });
}

async function highlightedBecomes(page, expected, what) {
  await until(async () => JSON.stringify((await highlighted(page)).sort()) === JSON.stringify([...expected].sort()), what);
}

// A click at the middle of the first shape of `selector`, brought into the
// window first: what lies outside it is under no pointer.
async function clickMiddleOf(page, selector) {
  const shape = page.locator(selector).first();
  await shape.scrollIntoViewIfNeeded();
  const box = await shape.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// The text the field has selected, read once the field has the focus.
async function fieldSelection(page) {
  await page.focus('#TxtInerFile .cm-content');
  return page.evaluate(() => document.getSelection().toString());
}

// Each text's font size as the screen shows it, in CSS pixels.
function textSizes(page) {
  return page.$$eval('#PicSkema svg text', (texts) =>
    texts.map((text) => (text.getBoundingClientRect().height / text.getBBox().height) * Number(text.getAttribute('font-size'))),
  );
}

async function caretToLine(page, line) {
  await page.locator('#TxtInerFile .cm-content').click();
  await page.keyboard.press('Control+Home');
  for (let n = 1; n < line; n++) await page.keyboard.press('ArrowDown');
}

export const tests = {
  async 'the drawing with its zoom buttons and its words: no serious accessibility violation, light and dark'(context, origin) {
    const page = await openDrawing(context, origin);
    await clickMiddleOf(page, '#PicSkema .node[data-node="3"] .disc');
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      equal(await seriousViolations(page), [], `${colorScheme}: violations`);
    }
  },

  async 'a click on a branch of the drawing selects its line; on a node, the node with its branches'(context, origin) {
    // Empty lines after the branches, and the field scrolled to its end:
    // branch 3's line is out of its sight.
    const page = await openDrawing(context, origin, exampleText + '\n'.repeat(20));
    const overflows = await page.$eval('#TxtInerFile .cm-scroller', (scroller) => {
      scroller.scrollTop = scroller.scrollHeight;
      return scroller.scrollHeight > scroller.clientHeight;
    });
    check(overflows, 'the field shows all its lines at once');
    await page.locator('#PicSkema .branch[data-branch="3"] .wire').first().scrollIntoViewIfNeeded();
    const windowAt = await page.evaluate(() => window.scrollY);
    await clickMiddleOf(page, '#PicSkema .branch[data-branch="3"] .wire');
    await highlightedBecomes(page, ['branch 3'], 'branch 3 highlighted by its click');
    await until(
      () =>
        page.$eval('#TxtInerFile .cm-scroller', (scroller, text) => {
          const line = [...scroller.querySelectorAll('.cm-line')].find((l) => l.textContent === text);
          const [inner, outer] = [line?.getBoundingClientRect(), scroller.getBoundingClientRect()];
          return !!inner && inner.top >= outer.top && inner.bottom <= outer.bottom;
        }, exampleLines[lineOfBranch(3) - 1]),
      "branch 3's line scrolled into the field's sight",
    );
    equal(await page.evaluate(() => window.scrollY), windowAt, 'the window stayed');
    equal(await page.textContent('#LblSkemaTheksimi'), 'Dega 3: nyjet 3 → 5, Z = 10 + j2, E = 20, J = 2 + j.', 'the words said');
    equal(await fieldSelection(page), exampleLines[lineOfBranch(3) - 1], 'the line selected');

    await clickMiddleOf(page, '#PicSkema .node[data-node="3"] .disc');
    await highlightedBecomes(page, ['node 3', ...NODE_3_BRANCHES.map((b) => `branch ${b}`)], 'node 3 and its branches');
    equal(await page.textContent('#LblSkemaTheksimi'), `Nyja 3: degët ${NODE_3_BRANCHES.join(', ')}.`, 'the node said');
    equal(await page.getAttribute('#LblSkemaTheksimi', 'aria-live'), 'polite', 'the words are spoken');
  },

  async "the caret's line highlights its branch on the drawing, a line of no branch nothing"(context, origin) {
    const page = await openDrawing(context, origin);
    for (const branch of [5, 8]) {
      await caretToLine(page, lineOfBranch(branch));
      await highlightedBecomes(page, [`branch ${branch}`], `branch ${branch} under the caret`);
    }
    await caretToLine(page, 2);
    await highlightedBecomes(page, [], 'nothing on the nodes line');
  },

  async 'the arrow keys move the highlight over the drawing, Enter takes the caret to its line'(context, origin) {
    const page = await openDrawing(context, origin);
    await page.locator('#PicSkema').focus();
    const focusedBranch = async () => {
      const marked = await highlighted(page);
      equal(marked.length, 1, 'one group highlighted');
      return marked[0];
    };
    await page.keyboard.press('Home');
    const leftmost = await focusedBranch();
    await page.keyboard.press('ArrowRight');
    const second = await focusedBranch();
    check(second !== leftmost && second.startsWith('branch'), `right of ${leftmost} came ${second}`);
    // Up leads to one of the branch's two nodes, and right from there to a
    // branch that meets that node.
    const ends = branchEnds[Number(second.split(' ')[1]) - 1];
    await page.keyboard.press('ArrowUp');
    const node = (await highlighted(page)).find((group) => group.startsWith('node'));
    check(node && ends.includes(Number(node.split(' ')[1])), `up from ${second} (nodes ${ends}) came ${node}`);
    await page.keyboard.press('ArrowRight');
    const met = await focusedBranch();
    check(branchEnds[Number(met.split(' ')[1]) - 1].includes(Number(node.split(' ')[1])), `${met} does not meet ${node}`);
    await page.keyboard.press('Enter');
    equal(await page.evaluate(() => document.activeElement?.classList.contains('cm-content')), true, 'the field has the focus');
    equal(await page.evaluate(() => document.getSelection().toString()), exampleLines[lineOfBranch(Number(met.split(' ')[1])) - 1], 'its line selected');
  },

  async "at 360 the drawing's smallest text is at least 10 px, and the buttons zoom it"(context, origin) {
    const page = await openDrawing(context, origin);
    const smallest = async () => Math.min(...(await textSizes(page)));
    const start = await smallest();
    check(start >= 10 - 0.01, `the smallest text is ${start} px`);
    await page.click('#CmdSkemaZmadho');
    equal((await smallest()).toFixed(2), (start * 1.25).toFixed(2), 'one step in');
    await page.click('#CmdSkemaZvogelo');
    await page.click('#CmdSkemaZvogelo');
    equal((await smallest()).toFixed(2), (start / 1.25).toFixed(2), 'one step out of the start');
    // Fitted, the whole drawing lies in its box.
    await page.click('#CmdSkemaPershtat');
    const [drawing, box] = await Promise.all(['#PicSkema svg', '#PicSkema'].map((s) => page.locator(s).boundingBox()));
    check(
      drawing.x >= box.x - 0.5 && drawing.y >= box.y - 0.5 && drawing.x + drawing.width <= box.x + box.width + 0.5 && drawing.y + drawing.height <= box.y + box.height + 0.5,
      `fitted ${JSON.stringify(drawing)} outside ${JSON.stringify(box)}`,
    );
    for (const id of ['CmdSkemaZmadho', 'CmdSkemaZvogelo', 'CmdSkemaPershtat']) {
      check(((await page.getAttribute(`#${id}`, 'aria-label')) ?? '').length > 0, `${id} has no label`);
    }
  },

  async 'a drag pans the drawing, the plain wheel scrolls the page, and typing keeps the view'(context, origin) {
    const page = await openDrawing(context, origin);
    const paper = () => page.$eval('#PicSkema .schematic-paper', (p) => p.style.transform);
    const box = await page.locator('#PicSkema').boundingBox();
    const at = { x: box.x + 20, y: box.y + 20 };
    const before = await page.locator('#PicSkema svg').boundingBox();
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x + 30, at.y + 15, { steps: 3 });
    await page.mouse.up();
    const after = await page.locator('#PicSkema svg').boundingBox();
    equal([after.x - before.x, after.y - before.y].map(Math.round), [30, 15], 'the drag moved it by');

    const scrolled = await page.evaluate(() => window.scrollY);
    await page.mouse.wheel(0, 200);
    await until(async () => (await page.evaluate(() => window.scrollY)) > scrolled, 'the page scrolled');
    await page.evaluate(() => window.scrollTo(0, 0));

    await page.click('#CmdSkemaZmadho');
    const view = await paper();
    // Branch 2's impedance "5 - j" made "55 - j": the drawing changes under the view.
    await caretToLine(page, lineOfBranch(2));
    await page.keyboard.press('Home');
    for (let c = 0; c < '1, 3, '.length; c++) await page.keyboard.press('ArrowRight');
    await page.keyboard.type('5');
    await page.locator('#PicSkema svg text', { hasText: /^55 - j$/ }).waitFor({ state: 'attached' });
    equal(await paper(), view, 'the view after typing');
  },
};
