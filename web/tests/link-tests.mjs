// A circuit shared by a link: one the desktop command line prints opens in
// the page, "Kopjo lidhjen" gives one that opens the same text, typed text
// is asked about first, a link that cannot be read changes nothing, and the
// share panel's QR code reads back as the link.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { REPO, openPage, typeIntoField } from './support.mjs';
import { seriousViolations, check, closeMessage, equal, exampleBytes, exampleText, unsavedQuestion, until } from './page-checks.mjs';

const jsQR = createRequire(import.meta.url)('jsqr');
const DESKTOP = join(REPO, 'build', 'window', 'volterna');
const UNREADABLE = 'Lidhja nuk hapet: qarku në të është i dëmtuar ose i cunguar.';
const TOO_LONG = 'Lidhja nuk hapet: qarku në të është më i gjatë se 65536 bajt.';

// The link the desktop program prints for the example, to the page at `origin`.
function desktopLink(origin) {
  check(existsSync(DESKTOP), `${DESKTOP} missing: cmake --build build -j2 --target volterna`);
  const printed = execFileSync(DESKTOP, ['--link', join('tests', 'data', 'example.txt'), '--base', `${origin}/`], {
    cwd: REPO,
    encoding: 'utf8',
  });
  check(printed.endsWith('\n') && !printed.slice(0, -1).includes('\n'), `one line: ${printed}`);
  return printed.slice(0, -1);
}

function base64url(bytes) {
  return Buffer.from(bytes).toString('base64url');
}

const fieldNow = (page) =>
  page.$$eval('#TxtInerFile .cm-line', (lines) => lines.map((l) => l.textContent).join('\n'));
const fileLabel = (page) => page.textContent('#LblEmerFile-name');

// Letters that zlib cannot shorten much, in lines: a link `count` letters long
// or so.
function lettersThatDoNotCompress(count) {
  let state = 12345;
  let letters = '';
  for (let i = 0; i < count; i++) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    letters += String.fromCharCode(97 + ((state >>> 16) % 26));
    if (i % 60 === 59) letters += '\n';
  }
  return letters;
}

async function answer(page, caption) {
  await page.waitForSelector('#message-box[open]');
  equal(await page.textContent('#message-box-text'), unsavedQuestion, 'question');
  await page.click(`#message-box button:text-is("${caption}")`);
  await page.waitForSelector('#message-box:not([open])', { state: 'attached' });
}

// Pastes `text` into the field and shares it: the link the panel shows.
async function shareField(page, text) {
  await page.click('#TxtInerFile .cm-content');
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(text);
  await page.click('#CmdKopjoLidhjen');
  await page.waitForSelector('#share-panel[open]');
  return page.inputValue('#share-link');
}

// The share panel's QR code drawn to pixels by the browser, read by jsQR.
async function qrCodeText(page) {
  const image = await page.evaluate(async () => {
    const svg = document.querySelector('#share-qr svg');
    const side = svg.viewBox.baseVal.width * 4;
    const picture = new Image();
    picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(new XMLSerializer().serializeToString(svg))}`;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = side;
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, side, side);
    // One character a pixel, its red channel: the code is black and white.
    const rgba = context.getImageData(0, 0, side, side).data;
    let red = '';
    for (let i = 0; i < rgba.length; i += 4) red += String.fromCharCode(rgba[i]);
    return { side, red };
  });
  const rgba = new Uint8ClampedArray(image.side * image.side * 4);
  for (let i = 0; i < image.red.length; i++) {
    rgba.fill(image.red.charCodeAt(i), 4 * i, 4 * i + 3);
    rgba[4 * i + 3] = 255;
  }
  return jsQR(rgba, image.side, image.side)?.data;
}

export const tests = {
  async 'a link the command line prints opens the example, named, on record'(context, origin) {
    const link = desktopLink(origin);
    check(link.startsWith(`${origin}/#qarku=`) && link.endsWith('&emri=example.txt'), `link form: ${link}`);
    const page = await context.newPage();
    await page.goto(link);
    await page.waitForSelector('html[data-ready="true"]');
    await until(async () => (await fieldNow(page)) === exampleText, 'the example in the field');
    equal(await fileLabel(page), 'example.txt', 'file label');
    // On record: another file opens without a question.
    await page.setInputFiles('#File', { name: 'tjeter.txt', mimeType: 'text/plain', buffer: exampleBytes });
    await until(async () => (await fileLabel(page)) === 'tjeter.txt', 'the next file opened');
    check(!(await page.isVisible('#message-box')), 'a question about a field on record');
  },

  async '"Kopjo lidhjen" copies a link, in the address too, that opens the same text'(context, origin) {
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    const page = await openPage(context, origin);
    await page.setInputFiles('#File', { name: 'Qarku ë.txt', mimeType: 'text/plain', buffer: exampleBytes });
    await until(async () => (await fileLabel(page)) === 'Qarku ë.txt', 'file opened');
    await page.click('#TxtInerFile .cm-content');
    await page.keyboard.press('Control+End');
    await page.keyboard.type('shënim: çelës €');
    const typed = await fieldNow(page);
    await page.click('#CmdKopjoLidhjen');
    await page.waitForSelector('#share-panel[open]');
    const shown = await page.inputValue('#share-link');
    equal(await page.evaluate(() => navigator.clipboard.readText()), shown, 'the clipboard');
    equal(page.url(), shown, 'the address');
    check(shown.startsWith(`${origin}/#qarku=`) && shown.endsWith('&emri=Qarku%20%C3%AB.txt'), `link form: ${shown}`);
    check(await page.isHidden('#share-note'), 'a note on a short link');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#share-panel:not([open])', { state: 'attached' });

    const other = await context.newPage();
    await other.goto(shown);
    await other.waitForSelector('html[data-ready="true"]');
    await until(async () => (await fieldNow(other)) === typed, 'the same text in a new page');
    equal(await fileLabel(other), 'Qarku ë.txt', 'file label');
  },

  async 'typed text is asked about before a link replaces it'(context, origin) {
    const link = desktopLink(origin);
    const page = await openPage(context, origin);
    const typed = '2\n1, 2, 7, 0, 0';
    await typeIntoField(page, typed);
    await page.evaluate((hash) => (location.hash = hash), new URL(link).hash);
    await answer(page, 'Anulo');
    equal(await fieldNow(page), typed, 'the field after "Anulo"');
    equal(await fileLabel(page), 'File Name', 'file label after "Anulo"');
    await page.evaluate(() => (location.hash = ''));
    await page.evaluate((hash) => (location.hash = hash), new URL(link).hash);
    await answer(page, 'Mos ruaj');
    await until(async () => (await fieldNow(page)) === exampleText, 'the example in the field');
    equal(await fileLabel(page), 'example.txt', 'file label');
  },

  async 'a link that cannot be read is told and leaves the field; other fragments are left alone'(context, origin) {
    const data = new URL(desktopLink(origin)).hash.slice('#qarku='.length).replace(/&.*/, '');
    const cases = [
      ['#qarku=Zm9v', UNREADABLE], // "foo", no zlib stream
      [`#qarku=${data.slice(0, data.length >> 1)}`, UNREADABLE], // cut short
      ['#qarku=Zm9v=', UNREADABLE], // padding
      [`#qarku=${data}&emri=%C3.txt`, UNREADABLE], // a name not UTF-8
      [`#qarku=${base64url(deflateSync(Buffer.alloc(70000, 'x')))}`, TOO_LONG],
      [`#qarku=${base64url(deflateSync(Buffer.from([0x52, 0xc3, 0x28, 0x0a])))}`, UNREADABLE], // not UTF-8
    ];
    const page = await openPage(context, origin);
    const typed = '1\n1, 0, 5, 2, 0';
    await typeIntoField(page, typed);
    for (const [hash, told] of cases) {
      await page.evaluate((hash) => (location.hash = hash), hash);
      equal(await closeMessage(page), told, hash.slice(0, 40));
      equal(await fieldNow(page), typed, `the field after ${hash.slice(0, 40)}`);
      equal(await fileLabel(page), 'File Name', `file label after ${hash.slice(0, 40)}`);
    }
    await page.evaluate(() => (location.hash = '#fleta=Zm9v'));
    await page.waitForTimeout(300);
    check(!(await page.isVisible('#message-box')), 'a message about another fragment');
    equal(await fieldNow(page), typed, 'the field after another fragment');

    // At start-up: the start text stays.
    const fresh = await context.newPage();
    await fresh.goto(`${origin}/#qarku=Zm9v`);
    equal(await closeMessage(fresh), UNREADABLE, 'at start-up');
    const startText = await (await openPage(context, origin)).evaluate(() =>
      [...document.querySelectorAll('#TxtInerFile .cm-line')].map((l) => l.textContent).join('\n'));
    equal(await fieldNow(fresh), startText, 'the field at start-up');
  },

  async 'the share panel QR code reads back as the link; a long link is noted'(context, origin) {
    const page = await openPage(context, origin);
    const short = await shareField(page, exampleText);
    equal(await qrCodeText(page), short, 'the QR code of a short link');
    await page.click('#share-close');
    await page.waitForSelector('#share-panel:not([open])', { state: 'attached' });

    const long = await shareField(page, lettersThatDoNotCompress(3000));
    check(long.length > 2000, `a long link: ${long.length}`);
    equal(
      await page.textContent('#share-note'),
      `Lidhja ka ${long.length} shenja, më shumë se 2000: është e gjatë për një mesazh bisede, por hapet njësoj.`,
      'the note',
    );
    equal(await qrCodeText(page), long, 'the QR code of a long link');
  },

  async 'a link too long for a QR code says so, and opens all the same'(context, origin) {
    const page = await openPage(context, origin);
    const overlong = await shareField(page, lettersThatDoNotCompress(6000));
    check(overlong.length > 2953, `a link over what a QR code holds: ${overlong.length}`);
    check((await page.isHidden('#share-qr')) && (await page.isVisible('#share-no-qr')), 'no QR code said');
    // The field shows only the lines on screen: the page that opened the
    // link shares it again, to the same link and the name it gave the
    // circuit.
    const other = await context.newPage();
    await other.goto(overlong);
    await other.waitForSelector('html[data-ready="true"]');
    await other.click('#CmdKopjoLidhjen');
    await other.waitForSelector('#share-panel[open]');
    equal(await other.inputValue('#share-link'), `${overlong}&emri=qarku.txt`, 'the link shared again');
  },

  async 'the share panel, light and dark: no serious or critical accessibility violation'(context, origin) {
    const page = await openPage(context, origin);
    for (const colorScheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme });
      await shareField(page, lettersThatDoNotCompress(3000));
      equal(await seriousViolations(page, '#share-panel'), [], `${colorScheme}: violations`);
      await page.keyboard.press('Escape');
    }
  },

  async 'at 360: the share panel fits the phone'(context, origin) {
    const page = await openPage(context, origin);
    await shareField(page, exampleText);
    const box = await page.locator('#share-panel').boundingBox();
    check(box.x >= 0 && box.x + box.width <= 360, `panel across ${box.x}..${box.x + box.width}`);
    const close = await page.locator('#share-close').boundingBox();
    check(close.y + close.height <= 640, `the close button below the screen: ${close.y}`);
  },
};
