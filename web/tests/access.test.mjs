// The page for everybody: no accessibility violations that axe-core finds,
// and a whole run done with the keyboard alone.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, it } from 'node:test';
import {
  accessibilityTree,
  assertLightOnDark,
  messages,
  openPage,
  run0014,
  settle,
  useBrowserAndSite,
} from './browser.mjs';
import { focusedInPage } from './in-page.mjs';
import { AxeBuilder } from './packages.mjs';

const shared = useBrowserAndSite();

async function violations(page) {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations.map((violation) => `${violation.id}: ${violation.help}`);
}

const focused = (page) => page.evaluate(focusedInPage);

it('has no violation that axe-core finds: at the start, after a run, with a box and a menu open', { timeout: 120_000 }, async () => {
  const page = await openPage(shared.browser, shared.site.url);
  assert.deepEqual(await violations(page), []);
  await page.check('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  await page.waitForSelector('#message[open]');
  assert.deepEqual(await violations(page), []);
  await page.keyboard.press('Enter');
  await settle(page);
  await page.click('#ListBox1 [role="option"]:nth-child(2)');
  assert.deepEqual(await violations(page), []);
  await page.click('#Hilfe1');
  assert.deepEqual(await violations(page), []);
  await page.context().close();
});

// The polite live region that says what a command did, as a screen reader
// finds it in the accessibility tree: the page's only one, so that nothing
// is said twice.
async function liveRegion(page) {
  const regions = (await accessibilityTree(page)).filter((node) => node.live && node.live !== 'off');
  assert.deepEqual(
    regions.map(({ role, live, name }) => ({ role, live, name })),
    [{ role: 'status', live: 'polite', name: '' }],
  );
  return regions[0].text;
}

// Whether assistive technology may hold back what an element says: a busy
// element or one inside a busy one.
const heldBack = (page, selector) =>
  page.evaluate((selector) => document.querySelector(selector).closest('[aria-busy="true"]') !== null, selector);

// The open box and what a screen reader says of it: its text, as the
// description of "OK", which has the focus, and of nothing else.
async function openBox(page) {
  await page.waitForSelector('#message[open]');
  const tree = await accessibilityTree(page);
  const boxes = tree.filter((node) => /dialog/.test(node.role));
  assert.equal(boxes.length, 1);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'messageOk');
  const described = tree.filter((node) => node.description !== '');
  assert.deepEqual(described.map(({ role, name }) => ({ role, name })), [{ role: 'button', name: 'OK' }]);
  return { ...boxes[0], description: described[0].description };
}

it('tells a screen reader each step\'s result, the end, and that an error box is an error', { timeout: 120_000 }, async () => {
  const page = await openPage(shared.browser, shared.site.url);
  await page.click('#Button1');
  await settle(page);
  assert.equal(await liveRegion(page), 'Startnummer: 1. Schritt 1: 1000 minus 1 gleich 999.');
  await page.click('#Button1');
  await settle(page);
  assert.equal(await liveRegion(page), 'Schritt 2: 9990 minus 999 gleich 8991.');
  // The rest at once: the box that ends them says every step, the result
  // among them (while it is up, the page behind it is silent).
  await page.check('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  const endBox = await openBox(page);
  assert.equal(await heldBack(page, '#Button1'), true); // the window is busy
  assert.equal(await heldBack(page, '#message'), false);
  assert.equal(await heldBack(page, '#announcement'), false);
  assert.equal(endBox.role, 'dialog');
  assert.equal(endBox.name, 'Zifferwerk');
  assert.equal(
    endBox.description,
    `${messages.end} Zuvor: Schritt 3: 9981 minus 1899 gleich 8082. ` +
      'Schritt 4: 8820 minus 288 gleich 8532. Schritt 5: 8532 minus 2358 gleich 6174.',
  );
  await page.keyboard.press('Enter');
  await settle(page);
  // A pasted letter: the step fails, and the box is an alert about an error.
  await page.evaluate(() => {
    document.getElementById('Edit1').value = '1a';
  });
  await page.click('#Button1');
  const errorBox = await openBox(page);
  assert.equal(errorBox.role, 'alertdialog');
  assert.equal(errorBox.name, 'Zifferwerk');
  assert.equal(errorBox.description, "Fehler 'a100' ist kein gültiger Integerwert. Zuvor: Startnummer: 1a.");
  await page.keyboard.press('Enter');
  await settle(page);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// Firefox before 119 and other older engines reflect no ARIA in element
// properties (role, ariaSelected, ...): the page sets attributes, so that
// there too the list has its options, their names and their selection, and
// an error box is an alert.
it('gives a screen reader the list and the boxes where ARIA is not reflected in properties', { timeout: 120_000 }, async () => {
  const context = await shared.browser.newContext({ viewport: { width: 800, height: 600 } });
  await context.addInitScript(() => {
    for (const name of Object.getOwnPropertyNames(Element.prototype)) {
      if (name === 'role' || name.startsWith('aria')) {
        delete Element.prototype[name];
      }
    }
  });
  const page = await context.newPage();
  await page.goto(shared.site.url);
  await page.waitForSelector('#Button1:enabled');
  assert.equal(await page.evaluate(() => 'ariaSelected' in document.body), false);
  await page.fill('#Edit1', '0014');
  await page.check('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  await page.waitForSelector('#message[open]');
  await page.keyboard.press('Enter');
  await settle(page);
  const tree = await accessibilityTree(page);
  // The menu bar's items by their names; "?" alone would say nothing.
  assert.deepEqual(
    tree.filter((node) => node.role === 'menuitem').map((node) => node.name),
    ['Programm', '? (Hilfe)'],
  );
  const options = tree.filter((node) => node.role === 'option');
  assert.equal(options.length, run0014.length);
  assert.deepEqual(
    options.slice(0, 6).map((option) => option.name),
    ['Schritt 1', ' 4100', '- 14', '-----------', ' 4086', 'Leerzeile'],
  );
  await page.focus('#ListBox1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const active = await page.getAttribute('#ListBox1', 'aria-activedescendant');
  assert.equal(await page.textContent(`#${active}`), '  4100');
  assert.equal(await page.getAttribute(`#${active}`, 'aria-selected'), 'true');
  await page.evaluate(() => {
    document.getElementById('Edit1').value = '1a';
  });
  await page.click('#Button1');
  const errorBox = await openBox(page);
  assert.equal(errorBox.role, 'alertdialog');
  await page.keyboard.press('Enter');
  await settle(page);
  await context.close();
});

describe('the focus after the menu', { timeout: 120_000 }, () => {
  for (const [item, opensTab] of [
    ['About1', false],
    ['Hilfe2', true],
  ]) {
    it(`returns to the control that had it when "${item}" is chosen with the keyboard`, async () => {
      const page = await openPage(shared.browser, shared.site.url);
      await page.focus('#Edit1');
      await page.click('#Hilfe1'); // the pointer opens the menu on "Hilfe"; the keyboard goes on
      if (item === 'About1') {
        await page.keyboard.press('ArrowDown');
      }
      assert.equal(await focused(page), item);
      const tab = opensTab ? page.context().waitForEvent('page') : null;
      await page.keyboard.press('Enter');
      if (opensTab) {
        await (await tab).close();
      } else {
        await openBox(page);
        await page.keyboard.press('Enter');
        await settle(page);
      }
      assert.equal(await focused(page), 'Edit1');
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(page), 'Button1');
      await page.context().close();
    });
  }

  it('goes to the first and last top item with Home and End', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.focus('#Programm1');
    await page.keyboard.press('End');
    assert.equal(await focused(page), 'Hilfe1');
    await page.keyboard.press('Home');
    assert.equal(await focused(page), 'Programm1');
    // With a menu open, Home and End open the menu of the item they reach.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#Hilfe1', 'aria-expanded'), 'true');
    await page.focus('#Hilfe1');
    await page.keyboard.press('Home');
    assert.equal(await page.getAttribute('#Programm1', 'aria-expanded'), 'true');
    assert.equal(await focused(page), 'beenden1');
    await page.context().close();
  });
});

describe('in forced colours (Windows High Contrast)', { timeout: 120_000 }, () => {
  // How the focused or selected element stands out: its outline, or its
  // background where the system's colours are kept for it.
  const standsOut = (page, selector) =>
    page.evaluate((chosen) => {
      const style = getComputedStyle(document.querySelector(chosen));
      return {
        outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1,
        background: style.backgroundColor,
      };
    }, selector);

  for (const colorScheme of ['light', 'dark']) {
    it(`shows where the focus is, on menu items, buttons and the list's selected line (${colorScheme} scheme)`, async () => {
      const page = await openPage(shared.browser, shared.site.url);
      await page.emulateMedia({ forcedColors: 'active', colorScheme });
      await page.focus('#Programm1');
      await page.keyboard.press('ArrowDown');
      assert.equal(await focused(page), 'beenden1');
      assert.equal((await standsOut(page, '#beenden1')).outline, true);
      assert.equal((await standsOut(page, '#Programm1')).outline, true); // the open menu's item
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
      await page.keyboard.press('Tab');
      assert.equal(await focused(page), 'Button1');
      assert.equal((await standsOut(page, '#Button1')).outline, true);
      await page.keyboard.press('Enter');
      await settle(page);
      await page.focus('#ListBox1');
      await page.keyboard.press('ArrowDown');
      const selected = await standsOut(page, '#ListBox1 [aria-selected="true"]');
      const other = await standsOut(page, '#ListBox1 [aria-selected="false"]');
      assert.equal(selected.outline, true);
      assert.notEqual(selected.background, other.background);
      await page.context().close();
    });
  }
});

describe('in a dark colour scheme', { timeout: 120_000 }, () => {
  it('shows the window light on dark, and axe finds no violation', async () => {
    const page = await openPage(shared.browser, shared.site.url, { colorScheme: 'dark' });
    await assertLightOnDark(page, ['#Label1', '#Edit1', '#Button1', '#ListBox1', '#RadioGroup1 label', '#Programm1']);
    assert.deepEqual(await violations(page), []);
    await page.check('#RadioGroup1 input[value="1"]');
    await page.click('#Button1');
    await page.waitForSelector('#message[open]');
    await assertLightOnDark(page, ['#messageText', '#messageOk']);
    assert.deepEqual(await violations(page), []);
    await page.keyboard.press('Enter');
    await settle(page);
    await assertLightOnDark(page, ['#ListBox1 [role="option"]']);
    await page.click('#Hilfe1');
    await assertLightOnDark(page, ['#About1']);
    assert.deepEqual(await violations(page), []);
    await page.context().close();
  });
});

describe('the help page', { timeout: 120_000 }, () => {
  const helpPage = () => new URL('hilfe.html', shared.site.url).href;

  for (const colorScheme of ['light', 'dark']) {
    for (const width of [1280, 320]) {
      it(`has no violation that axe finds and nothing to scroll sideways: ${colorScheme}, ${width} pixels wide`, async () => {
        const context = await shared.browser.newContext({ viewport: { width, height: 800 }, colorScheme });
        const page = await context.newPage();
        await page.goto(helpPage());
        if (colorScheme === 'dark') {
          await assertLightOnDark(page, ['h1', 'h2', 'p', 'caption', 'th', 'td', 'figcaption', 'summary']);
        }
        assert.deepEqual(await violations(page), []);
        const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(scrollWidth <= width, `the page is ${scrollWidth} pixels wide`);
        await context.close();
      });
    }
  }

  // pdftotext parts the sheets with form feeds.
  const sheetsOf = async (page) => {
    const printed = spawnSync('pdftotext', ['-layout', '-', '-'], {
      input: await page.pdf({ format: 'A4' }),
      encoding: 'utf8',
    });
    assert.equal(printed.status, 0, printed.stderr);
    return printed.stdout.split('\f').filter((sheet) => sheet.trim() !== '');
  };
  // Text as one line, however the sheet or the page wraps it.
  const flat = (text) => text.replace(/\s+/g, ' ').trim();
  const sheetWith = (printed, text) => printed.findIndex((sheet) => flat(sheet).includes(flat(text)));

  it('prints on A4: the overview\'s table, chart and map each on one sheet, the worksheet on a sheet of its own, the answers once opened', async () => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await page.goto(helpPage());
    const sheets = () => sheetsOf(page);

    let printed = await sheets();
    const table = await page.locator('.uebersicht').innerText();
    const tableSheet = sheetWith(printed, await page.locator('.uebersicht caption').innerText());
    for (const row of table.split('\n').map(flat).filter(Boolean)) {
      assert.ok(flat(printed[tableSheet]).includes(row), `the row "${row}" is not on the table's sheet`);
    }
    const chart = await page.locator('.diagramm text').allTextContents();
    const chartSheet = sheetWith(printed, await page.locator('.diagramm figcaption').innerText().then((text) => text.slice(0, 30)));
    assert.ok(chartSheet >= 0);
    for (const label of chart) {
      assert.ok(flat(printed[chartSheet]).includes(label), `the chart's "${label}" is not on its caption's sheet`);
    }
    const map = await page.locator('.karte .legende li').allInnerTexts();
    const mapSheet = sheetWith(printed, await page.locator('.karte figcaption').innerText());
    assert.ok(mapSheet >= 0);
    for (const entry of map) {
      assert.ok(flat(printed[mapSheet]).includes(flat(entry)), `the map's "${entry}" is not on its caption's sheet`);
    }
    const worksheet = await page.locator('.arbeitsblatt h2').innerText();
    assert.ok(flat(printed[sheetWith(printed, worksheet)]).startsWith(worksheet), 'the worksheet shares its sheet');
    const answers = await page.locator('.loesungen summary').innerText();
    assert.equal(sheetWith(printed, answers), -1, 'the closed answers are printed');

    await page.click('.loesungen summary');
    printed = await sheets();
    assert.ok(sheetWith(printed, answers) >= 0, 'the opened answers are not printed');
    await context.close();
  });

  // A teacher prints it from either scheme: no heading at the foot of a
  // sheet; the overview starts its sheet; the worksheet is one sheet for the
  // pupils alone, with a line for name, class and date and its tasks, and
  // nothing else; and the ink is the light scheme's.
  for (const colorScheme of ['light', 'dark']) {
    it(`prints from the ${colorScheme} scheme as a teacher hands it out`, async () => {
      const context = await shared.browser.newContext({ colorScheme });
      const page = await context.newPage();
      await page.goto(helpPage());
      const printed = await sheetsOf(page);
      // A heading, and the paragraph that leads from it into what it
      // introduces, go with what follows them.
      const leads = (await page.locator('h2, h2 + p').allInnerTexts()).map(flat);
      for (const [index, sheet] of printed.entries()) {
        const parted = leads.find((lead) => flat(sheet).endsWith(lead));
        assert.equal(parted, undefined, `sheet ${index + 1} ends with "${parted}"`);
      }
      const overview = await page.locator('#uebersicht').innerText();
      assert.ok(flat(printed[sheetWith(printed, overview)]).startsWith(flat(overview)), 'the overview shares its sheet');

      const title = flat(await page.locator('#arbeitsblatt-titel').innerText());
      const titled = printed.findIndex((sheet) => flat(sheet).startsWith(title));
      assert.ok(titled >= 0, 'no sheet starts with the worksheet');
      const sheet = flat(printed[titled]);
      assert.match(sheet, /Name: _+ Klasse: _+ Datum: _+/);
      const tasks = (await page.locator('.auftrag li').allInnerTexts()).map(flat);
      assert.ok(sheet.endsWith(tasks.at(-1)), 'something follows the last task on the worksheet\'s sheet');
      for (const task of tasks) {
        assert.ok(sheet.includes(task), `the task "${task}" is not on the worksheet`);
      }
      const teachersNote = flat(await page.locator('.arbeitsblatt .nur-am-bildschirm').innerText());
      assert.equal(sheetWith(printed, teachersNote), -1, 'the note for the teacher is printed');

      // The ink on paper, as the light scheme prints it.
      const ink = () =>
        page.evaluate(() => ({
          heading: getComputedStyle(document.querySelector('h2')).color,
          bar: getComputedStyle(document.querySelector('.diagramm .balken')).fill,
          text: getComputedStyle(document.body).color,
        }));
      await page.emulateMedia({ media: 'print', colorScheme: 'light' });
      const light = await ink();
      await page.emulateMedia({ media: 'print', colorScheme });
      assert.deepEqual(await ink(), light);
      assert.deepEqual(light, { heading: 'rgb(31, 78, 140)', bar: 'rgb(31, 78, 140)', text: 'rgb(0, 0, 0)' });
      await context.close();
    });
  }
});
